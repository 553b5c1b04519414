// The party values: each box shows the stored value; "決定" stores the values the user changed,
// each as the window's "決定" stores a typed value.
import { core } from './core.js';
import { makeField, onDecide, show } from './controls.js';

export class PartyPanel {
  constructor(form, onChange) {
    this.form = form;
    this.onChange = onChange;
    this.boxes = new Map();
    this.shown = {};
    for (const field of core.partySchema()) {
      const { row, control } = makeField({ ...field, unit: `${field.unit} (${field.min}〜${field.max})` }, 'party');
      form.querySelector('#party-fields').append(row);
      this.boxes.set(field.name, control);
    }
    onDecide(form, () => this.decide());
  }

  refresh() {
    this.shown = core.readParty();
    for (const [name, box] of this.boxes) show(box, this.shown[name]);
  }

  decide() {
    const edits = {};
    for (const [name, box] of this.boxes) if (box.value !== this.shown[name]) edits[name] = box.value;
    if (Object.keys(edits).length === 0) return;
    core.storeNamed(edits);
    this.onChange();
  }
}
