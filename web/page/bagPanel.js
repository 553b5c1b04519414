// The bags, one slot at a time: the chosen bag's slots, each an item (picked from the bag's
// list or typed) and a count; "決定" stores the slots that were changed. Its rows are made and
// filled only while the box is open: most edits never need them.
import { core } from './core.js';
import { onDecide } from './controls.js';

export class BagPanel {
  constructor(box, form, onChange, say) {
    this.box = box;
    this.form = form;
    this.onChange = onChange;
    this.say = say;
    this.bags = core.bagSchema();
    this.choice = form.elements.bag;
    this.choice.append(...this.bags.map((bag) => new Option(bag.label, bag.name)));
    this.items = form.querySelector('#bag-items');
    this.slots = form.querySelector('#bag-slots');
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
    this.shown = core.readBag(bag.name);
    const elements = this.form.elements;
    this.shown.forEach((slot, i) => {
      elements[`bag.${bag.name}.${i}`].value = slot.item;
      elements[`bag.${bag.name}.${i}.count`].value = slot.count;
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
    const edits = {};
    this.shown.forEach((slot, i) => {
      const name = `bag.${bag.name}.${i}`;
      const item = this.form.elements[name].value.trim();
      const count = this.form.elements[`${name}.count`].value.trim();
      if (item === slot.item && count === slot.count) return;
      edits[name] = item === '' ? 'none' : `${item}:${count}`;
    });
    if (Object.keys(edits).length === 0) return;
    const outcome = core.storeNamed(edits);
    if (typeof outcome === 'string') {
      this.say(outcome, true);
      return;
    }
    this.onChange();
  }
}
