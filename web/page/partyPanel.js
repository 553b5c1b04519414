// The party values: each box shows the stored value; "決定" stores the values the user changed,
// each as the window's "決定" stores a typed value.
import { core, schema } from './core.js';
import { makeField, onDecide, show } from './controls.js';

export class PartyPanel {
  constructor(form, onChange) {
    this.form = form;
    this.onChange = onChange;
    /** @type {{ row: number, box: HTMLInputElement }[]} */
    this.boxes = [];
    /** @type {string[]} */
    this.shown = [];
    for (const field of schema.party) {
      const { row, control } = makeField({ ...field, unit: `${field.unit} (${field.min}〜${field.max})` }, 'party');
      form.querySelector('#party-fields').append(row);
      this.boxes.push({ row: field.row, box: /** @type {HTMLInputElement} */ (control) });
    }
    onDecide(form, () => this.decide());
  }

  refresh() {
    this.shown = core.readParty();
    this.boxes.forEach(({ box }, i) => show(box, this.shown[i]));
  }

  decide() {
    const edits = this.boxes.filter(({ box }, i) => box.value !== this.shown[i]).map(({ row, box }) => ({ row, text: box.value }));
    if (edits.length === 0) return;
    core.storeParty(edits);
    this.onChange();
  }
}
