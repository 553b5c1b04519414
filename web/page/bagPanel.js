// The bags, one slot at a time: the chosen bag's slots, each an item (picked from the bag's
// list or typed) and a count; "決定" stores the slots that were changed. Its rows are made and
// filled only while the box is open: most edits never need them.
import { core, schema } from './core.js';
import { clearRefused, markRefused, onDecide, show } from './controls.js';
import { say } from './status.js';
import { messages, refusalReasons } from './texts.js';

export class BagPanel {
  constructor(box, form, onChange) {
    this.box = box;
    this.form = form;
    this.onChange = onChange;
    this.bags = schema.bags;
    this.choice = form.elements.bag;
    this.choice.append(...this.bags.map((bag) => new Option(bag.label, bag.name)));
    this.items = form.querySelector('#bag-items');
    this.slots = form.querySelector('#bag-slots');
    /** @type {import('./tovarune.js').SlotText[]} */
    this.shown = [];
    this.choice.addEventListener('change', () => this.refresh());
    box.addEventListener('toggle', () => this.refresh());
    onDecide(form, () => this.decide());
  }

  bag() {
    return this.bags.find((bag) => bag.name === this.choice.value);
  }

  // The chosen bag's rows, made when the choice changes; refresh only fills them in.
  build() {
    const bag = this.bag();
    this.built = bag.name;
    this.items.replaceChildren(...bag.items.map((label) => new Option(label)));
    const rows = [];
    for (let i = 0; i < bag.slots; ++i) {
      const row = document.createElement('div');
      row.className = 'bag-slot';
      const name = `bag.${bag.name}.${i}`;
      row.append(...this.labelled(name, `${bag.label} ${i}`, 'bag-item'), ...this.labelled(`${name}.count`, '個数', 'bag-count'));
      row.querySelector('.bag-item').setAttribute('list', 'bag-items');
      rows.push(row);
    }
    this.slots.replaceChildren(...rows);
  }

  refresh() {
    if (!this.box.open || !core.info().loaded) return;
    const bag = this.bag();
    if (this.built !== bag.name) this.build();
    this.shown = core.readBag(bag.bag);
    const elements = this.form.elements;
    // Only a slot that changed is touched (an undo changes one or two of some hundred).
    this.shown.forEach((slot, i) => {
      show(elements[`bag.${bag.name}.${i}`], slot.item);
      show(elements[`bag.${bag.name}.${i}.count`], slot.count);
    });
  }

  labelled(name, text, className) {
    const input = document.createElement('input');
    input.type = 'text';
    input.name = name;
    input.id = `slot-${name}`;
    input.className = className;
    const label = document.createElement('label');
    label.htmlFor = input.id;
    label.textContent = text;
    return [label, input];
  }

  decide() {
    const bag = this.bag();
    const edits = [];
    for (const slot of this.shown) {
      const name = `bag.${bag.name}.${slot.slot}`;
      const item = this.form.elements[name].value.trim();
      const count = this.form.elements[`${name}.count`].value.trim();
      if (item !== slot.item || count !== slot.count) edits.push({ slot: slot.slot, item, count });
    }
    if (edits.length === 0) return;
    const outcome = core.storeBag(bag.bag, edits);
    const marked = this.form.querySelectorAll('[aria-invalid]');
    for (const box of marked) clearRefused(box);
    if (outcome.refused >= 0) {
      const box = this.form.elements[`bag.${bag.name}.${edits[outcome.refused].slot}`];
      markRefused(box);
      say(messages.refusedValue(box.labels[0].textContent, box.name, box.value, refusalReasons['bag-slot']), true);
      return;
    }
    if (marked.length) say('');
    this.onChange();
  }
}
