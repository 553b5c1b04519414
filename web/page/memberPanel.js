// The character panel: the member list and every editor of one member. The values shown are
// what the core read; "決定" hands the core only what was changed on screen, and the core
// stores all of them as the window's "決定" does.
import { core } from './core.js';
import { clearRefused, isRefusal, makeField, markRefused, onDecide, oneTabStop, show, valueOf } from './controls.js';
import { say } from './status.js';
import { identityLabels, messages, refusalReasons } from './texts.js';

const groupBoxes = {
  identity: 'identity-fields',
  status: 'status-fields',
  skills: 'skill-fields',
  equipment: 'equipment-fields',
  appearance: 'appearance-fields',
};

export class MemberPanel {
  constructor(form, onChange) {
    this.form = form;
    this.onChange = onChange;
    this.list = form.elements.member;
    this.controls = new Map();
    this.shownValues = null;  // what the core read for the member shown
    this.shownIndex = -1;     // whose values are shown: the selected member or the one pasted
    this.copiedIndex = -1;
    this.build();
    this.wire();
  }

  build() {
    for (const schemaField of core.memberSchema()) {
      const field = { ...schemaField, label: identityLabels[schemaField.name] ?? schemaField.label };
      const { row, control } = makeField(field, 'member');
      if (field.group === 'skills') row.dataset.filterText = field.label.toLowerCase();
      this.form.querySelector(`#${groupBoxes[field.group]}`).append(row);
      this.controls.set(field.name, { field, control });
    }
    // The status rows and the learned skills are list views in the window, one tab stop each.
    oneTabStop(this.form.querySelector('#status-fields'));
    this.skillStop = oneTabStop(this.form.querySelector('#skill-fields'));
  }

  wire() {
    this.list.addEventListener('change', () => this.showSelected());
    onDecide(this.form, () => this.decide());
    // A number box clamps when its edit ends, as the window's list does.
    this.form.addEventListener('change', (event) => {
      const entry = this.controls.get(event.target.name);
      if (entry && entry.field.kind === 'number') event.target.value = core.shownText(entry.field.name, event.target.value);
    });
    const buttons = this.form.elements;
    buttons.weakest.addEventListener('click', () => this.showLimits(false));
    buttons.strongest.addEventListener('click', () => this.showLimits(true));
    buttons.copy.addEventListener('click', () => this.copy());
    buttons.paste.addEventListener('click', () => this.paste());
    const filter = this.form.elements['skill-filter'];
    filter.addEventListener('input', () => this.filterSkills(filter.value.trim().toLowerCase()));
  }

  selectedIndex() {
    return this.list.selectedIndex;
  }

  // After a file opened, as the window does. In the next frame, which lays out the editor
  // anyway (focusing now would lay it out at once, before the rest of the file is shown); the
  // view stays where it is, with the status line in it. A box the user has gone to meanwhile
  // keeps the focus: what is typed there must not land in the list.
  focusList() {
    const before = document.activeElement;
    requestAnimationFrame(() => {
      if (document.activeElement === before) this.list.focus({ preventScroll: true });
    });
  }

  // After a file was opened: the list refilled, the first member shown, nothing copied.
  reset() {
    this.copiedIndex = -1;
    this.form.elements.paste.disabled = true;
    this.refill(0);
  }

  // The list from the document; keeps the selection where the member is still listed.
  refill(selection) {
    const names = core.members();
    const listed = [...this.list.options].map((option) => option.dataset.name);
    if (listed.length !== names.length || listed.some((name, i) => name !== names[i])) {
      this.list.replaceChildren(...names.map((name, i) => {
        const option = new Option(name || '\u00a0', String(i));
        option.dataset.name = name;
        return option;
      }));
    }
    if (names.length === 0) {
      this.shownValues = null;
      return;
    }
    // Setting the selection, even to the member already selected, makes the browser scroll the
    // list to it and its autofill look through the whole form afterwards.
    const index = Math.min(Math.max(selection, 0), names.length - 1);
    if (this.list.selectedIndex !== index) this.list.selectedIndex = index;
    this.showSelected();
  }

  showSelected() {
    this.showMember(this.selectedIndex());
  }

  // The member's values by name: the core sends them as one text in the schema's order.
  readMember(index) {
    const texts = core.readMember(index);
    if (texts === null) return null;
    const values = {};
    const list = texts.split('\x1f');
    let i = 0;
    for (const name of this.controls.keys()) values[name] = list[i++];
    return values;
  }

  showMember(index) {
    const values = this.readMember(index);
    if (values === null) return;
    this.shownIndex = index;
    this.shownValues = values;
    this.clearRefusal();
    for (const [name, { control }] of this.controls) show(control, values[name]);
    this.form.elements['block-strongest'].checked = false;
    this.form.elements['block-normal'].checked = false;
  }

  showLimits(strongest) {
    if (this.shownValues === null) return;
    const limits = core.statusLimits(strongest);
    for (const name of Object.keys(limits)) show(this.controls.get(name).control, limits[name]);
  }

  copy() {
    if (this.selectedIndex() < 0) return;
    this.copiedIndex = this.selectedIndex();
    this.form.elements.paste.disabled = false;
  }

  paste() {
    if (this.copiedIndex < 0) return;
    this.showMember(this.copiedIndex);
  }

  edits() {
    const edits = {};
    for (const [name, { control }] of this.controls) {
      const text = valueOf(control);
      if (text !== this.shownValues[name]) edits[name] = text;
    }
    return edits;
  }

  decide() {
    const index = this.selectedIndex();
    if (index < 0 || this.shownValues === null) return;
    const elements = this.form.elements;
    const outcome = core.storeMember(index, this.shownIndex, this.edits(), elements['block-strongest'].checked,
                                     elements['block-normal'].checked);
    if (isRefusal(outcome)) {
      this.refuse(outcome);
      return;
    }
    this.clearRefusal();
    this.onChange();
  }

  // A typed value the core refused: nothing was stored, the box is marked and the reason said.
  refuse({ name }) {
    const { field, control } = this.controls.get(name);
    this.refused = control;
    markRefused(control);
    say(messages.refusedValue(field.label, name, control.value, refusalReasons[field.kind] ?? refusalReasons.other), true);
    control.focus();
  }

  // The mark and its message go once the member is stored or another is shown.
  clearRefusal() {
    if (!this.refused) return;
    clearRefused(this.refused);
    this.refused = null;
    say('');
  }

  // After the document changed (a store, undo, redo): the list and the member again.
  refresh() {
    this.refill(this.selectedIndex());
  }

  filterSkills(text) {
    for (const row of this.form.querySelector('#skill-fields').children)
      row.hidden = text !== '' && !row.dataset.filterText.includes(text);
    this.skillStop();
  }
}
