// The forty settings commands as tick boxes; the ticked ones run when the file is saved. Ticks
// stay across files, as in the window.
import { schema } from './core.js';
import { makeField } from './controls.js';

export class CommandPanel {
  constructor(box) {
    /** @type {{ row: number, control: HTMLInputElement }[]} */
    this.boxes = [];
    for (const command of schema.commands) {
      const { row, control } = makeField(command, 'command');
      box.querySelector('#command-fields').append(row);
      this.boxes.push({ row: command.row, control: /** @type {HTMLInputElement} */ (control) });
    }
  }

  // The commands' rows: every one, and those ticked.
  rows() {
    return this.boxes.map((box) => box.row);
  }

  ticked() {
    return this.boxes.filter((box) => box.control.checked).map((box) => box.row);
  }
}
