// The forty settings commands as tick boxes; the ticked ones run when the file is saved. Ticks
// stay across files, as in the window.
import { core } from './core.js';
import { makeField } from './controls.js';

export class CommandPanel {
  constructor(box) {
    this.boxes = [];
    for (const command of core.commandSchema()) {
      const { row, control } = makeField(command, 'command');
      box.querySelector('#command-fields').append(row);
      this.boxes.push(control);
    }
  }

  names() {
    return this.boxes.map((box) => box.name);
  }

  ticked() {
    return this.boxes.filter((box) => box.checked).map((box) => box.name);
  }
}
