// The bags, one slot at a time: the chosen bag's slots, each an item (picked from the bag's
// list or typed) and a count; "決定" stores the slots that were changed. Its rows are made and
// filled only while the box is open: most edits never need them.
//
// A bag holds up to some hundred slots, and a phone draws each row's three boxes slowly: only
// the rows in (and just around) the list's view are drawn, each at its own place in a space as
// tall as every row, and rows are made and dropped as the list scrolls. So choosing a bag, a
// "決定" and an undo lay out and paint a screenful of rows, not the whole bag. What was typed into
// a row that scrolls away is kept here until "決定" stores it or the bag is shown afresh. The row
// under the focus and its two neighbours stay drawn, so that Tab and Shift+Tab go on from slot to
// slot; a refused slot stays drawn, and marked, until the next "決定".
import { core, schema } from './core.js';
import { clearRefused, markRefused, onDecide, show } from './controls.js';
import { say } from './status.js';
import { messages, refusalReasons } from './texts.js';

// Rows drawn beyond each edge of the view, so that a short scroll shows rows already made.
const kRowsAround = 4;
// Rows drawn while the list is not laid out (no view to measure).
const kRowsUnmeasured = 16;

export class BagPanel {
  constructor(box, form, onChange) {
    this.box = box;
    this.form = form;
    this.onChange = onChange;
    this.bags = schema.bags;
    this.choice = form.elements.bag;
    this.choice.append(...this.bags.map((bag) => new Option(bag.label, bag.name)));
    this.items = form.querySelector('#bag-items');
    this.list = form.querySelector('#bag-slots');
    this.space = document.createElement('div');
    this.space.className = 'bag-space';
    this.list.append(this.space);
    /** @type {import('./tovarune.js').SlotText[]} */
    this.shown = [];
    /** The drawn rows by slot. @type {Map<number, {row: HTMLElement, item: HTMLInputElement, count: HTMLInputElement}>} */
    this.rows = new Map();
    /** What was typed into slots whose rows are not drawn, where it differs from what is shown. @type {Map<number, {item: string, count: string}>} */
    this.typed = new Map();
    this.refused = -1;
    this.choice.addEventListener('change', () => this.refresh());
    // A box closed and opened again may have lost its scroll position: its rows are drawn afresh.
    box.addEventListener('toggle', () => this.refresh(true));
    this.list.addEventListener('scroll', () => this.draw());
    // A focused row is brought wholly into the view (WebKit leaves a row reached by Tab cut at
    // the list's edge) and its neighbours drawn.
    this.list.addEventListener('focusin', (event) => {
      const slot = this.slotOf(event.target);
      if (slot >= 0) this.reveal(slot);
    });
    onDecide(form, () => this.decide());
  }

  bag() {
    return this.bags.find((bag) => bag.name === this.choice.value);
  }

  refresh(redraw = false) {
    if (!this.box.open || !core.info().loaded) return;
    const bag = this.bag();
    this.shown = core.readBag(bag.bag);
    this.typed.clear();
    if (this.built !== bag.name) {
      this.build(bag);
      return;
    }
    // Only a box whose value changed is touched (an undo changes one or two slots).
    for (const [slot, boxes] of this.rows) {
      show(boxes.item, this.shown[slot].item);
      show(boxes.count, this.shown[slot].count);
    }
    if (redraw) this.draw();
  }

  // The chosen bag's list, at its top.
  build(bag) {
    this.built = bag.name;
    this.items.replaceChildren(...bag.items.map((label) => new Option(label)));
    this.space.replaceChildren();
    this.rows.clear();
    this.refused = -1;
    this.space.style.setProperty('--slots', String(bag.slots));
    this.list.scrollTop = 0;
    this.draw();
  }

  // Makes the rows now wanted and drops the others, leaving every row kept where it is in the
  // document (moving the focused one would take its focus) and the rows in slot order, which
  // is the Tab order.
  draw() {
    if (this.built === undefined) return;
    const wanted = this.slotsInView();
    const focused = this.slotOf(document.activeElement);
    if (focused >= 0) {
      for (const slot of [focused - 1, focused, focused + 1]) {
        if (slot >= 0 && slot < this.shown.length) wanted.add(slot);
      }
    }
    if (this.refused >= 0) wanted.add(this.refused);
    for (const [slot, boxes] of this.rows) {
      if (!wanted.has(slot)) this.drop(slot, boxes);
    }
    let next = this.space.firstChild;
    for (const slot of [...wanted].sort((a, b) => a - b)) {
      const boxes = this.rows.get(slot);
      if (boxes) {
        next = boxes.row.nextSibling;
      } else {
        this.space.insertBefore(this.makeRow(slot), next);
      }
    }
  }

  // The slots whose rows are in the list's view or within kRowsAround of it.
  slotsInView() {
    const slots = this.shown.length;
    const space = this.space.getBoundingClientRect();
    const pitch = space.height / slots;
    let first = 0;
    let last = Math.min(slots, kRowsUnmeasured) - 1;
    if (pitch > 0) {
      const top = this.list.getBoundingClientRect().top + this.list.clientTop - space.top;
      first = Math.max(0, Math.floor(top / pitch) - kRowsAround);
      last = Math.min(slots - 1, Math.ceil((top + this.list.clientHeight) / pitch) - 1 + kRowsAround);
    }
    const wanted = new Set();
    for (let slot = first; slot <= last; ++slot) wanted.add(slot);
    return wanted;
  }

  slotOf(element) {
    for (const [slot, boxes] of this.rows) {
      if (boxes.row.contains(element)) return slot;
    }
    return -1;
  }

  makeRow(slot) {
    const bag = this.bag();
    const row = document.createElement('div');
    row.className = 'bag-slot';
    row.style.setProperty('--slot', String(slot));
    const name = `bag.${bag.name}.${slot}`;
    const [itemLabel, item] = this.labelled(name, `${bag.label} ${slot}`, 'bag-item');
    const [countLabel, count] = this.labelled(`${name}.count`, '個数', 'bag-count');
    item.setAttribute('list', 'bag-items');
    const texts = this.typed.get(slot) ?? this.shown[slot];
    this.typed.delete(slot);
    item.value = texts.item;
    count.value = texts.count;
    row.append(itemLabel, item, countLabel, count);
    this.rows.set(slot, { row, item, count });
    return row;
  }

  drop(slot, { row, item, count }) {
    const shown = this.shown[slot];
    if (item.value !== shown.item || count.value !== shown.count) {
      this.typed.set(slot, { item: item.value, count: count.value });
    }
    row.remove();
    this.rows.delete(slot);
  }

  // What a slot holds on screen: its boxes where its row is drawn, else what was typed or shown.
  textsOf(slot) {
    const boxes = this.rows.get(slot);
    if (boxes) return { item: boxes.item.value, count: boxes.count.value };
    return this.typed.get(slot) ?? this.shown[slot];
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
    return /** @type {[HTMLLabelElement, HTMLInputElement]} */ ([label, input]);
  }

  // Scrolls the list just so far that the slot's row is in its view, and draws it.
  reveal(slot) {
    const pitch = this.space.getBoundingClientRect().height / this.shown.length;
    const top = this.list.getBoundingClientRect().top + this.list.clientTop - this.space.getBoundingClientRect().top;
    const rowTop = slot * pitch;
    if (rowTop < top) this.list.scrollTop -= top - rowTop;
    else if (rowTop + pitch > top + this.list.clientHeight) this.list.scrollTop += rowTop + pitch - top - this.list.clientHeight;
    this.draw();
    return this.rows.get(slot);
  }

  decide() {
    const bag = this.bag();
    const edits = [];
    for (const shown of this.shown) {
      const texts = this.textsOf(shown.slot);
      const item = texts.item.trim();
      const count = texts.count.trim();
      if (item !== shown.item || count !== shown.count) edits.push({ slot: shown.slot, item, count });
    }
    if (edits.length === 0) return;
    const outcome = core.storeBag(bag.bag, edits);
    const hadRefusal = this.refused >= 0;
    if (hadRefusal) clearRefused(this.rows.get(this.refused).item);
    this.refused = -1;
    if (outcome.refused >= 0) {
      this.refused = edits[outcome.refused].slot;
      const { item } = this.reveal(this.refused);
      markRefused(item);
      say(messages.refusedValue(item.labels[0].textContent, item.name, item.value, refusalReasons['bag-slot']), true);
      return;
    }
    if (hadRefusal) say('');
    this.onChange();
  }
}
