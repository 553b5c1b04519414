// The character panel: the member list and every editor of one member. The values shown are
// what the core holds as shown (a member read, one pasted or a member file read in); "決定"
// hands the core only what was changed on screen, by the member form's rows, and the core stores
// all of them as the window's "決定" does. "書き出し" and "読み込み" carry a member as a file.
import { core, schema } from './core.js';
import { clearRefused, makeField, markRefused, onDecide, oneTabStop, show, valueOf } from './controls.js';
import { download } from './download.js';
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
    /** @type {Map<string, { field: import('./tovarune.js').MemberRow, control: HTMLInputElement | HTMLSelectElement }>} */
    this.controls = new Map();
    /** @type {Record<string, string> | null} */
    this.shownValues = null;  // the texts of what the core holds as shown
    this.copiedIndex = -1;
    this.build();
    this.wire();
  }

  build() {
    for (const described of schema.member) {
      if (described.kind === 'action') continue;
      const field = { ...described, label: identityLabels[described.name] ?? described.label };
      const { row, control } = makeField(field, 'member');
      if (field.group === 'skills') row.dataset.filterText = field.label.toLowerCase();
      this.form.querySelector(`#${groupBoxes[field.group]}`).append(row);
      this.controls.set(field.name, { field, control });
    }
    // The status rows and the learned skills are list views in the window, one tab stop each.
    oneTabStop(this.form.querySelector('#status-fields'));
    this.skillStop = oneTabStop(this.form.querySelector('#skill-fields'));
    // The "最強" / "通常" ticks of the unlisted block: the picks of its action's two rows.
    this.block = schema.member.find((row) => row.kind === 'action' && row.group === 'action' && row.name === 'unlisted');
    this.byField = new Map([...this.controls.values()].map((entry) => [entry.field.field, entry]));
  }

  wire() {
    this.list.addEventListener('change', () => this.showSelected());
    onDecide(this.form, () => this.decide());
    // A number box clamps when its edit ends, as the window's list does.
    this.form.addEventListener('change', (event) => {
      const entry = this.controls.get(event.target.name);
      if (entry && entry.field.kind === 'number') event.target.value = core.shownText(entry.field.field, event.target.value);
    });
    const buttons = this.form.elements;
    buttons.weakest.addEventListener('click', () => this.showLimits(false));
    buttons.strongest.addEventListener('click', () => this.showLimits(true));
    buttons.copy.addEventListener('click', () => this.copy());
    buttons.paste.addEventListener('click', () => this.paste());
    buttons.export.addEventListener('click', () => this.exportSelected());
    buttons.import.addEventListener('click', () => this.memberFileBox().click());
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

  // What the core holds as shown, by control name: it sends the texts as one, in the form's order.
  showTexts(texts) {
    /** @type {Record<string, string>} */
    const values = {};
    const list = texts.split('\x1f');
    let i = 0;
    for (const name of this.controls.keys()) values[name] = list[i++];
    this.shownValues = values;
    this.clearRefusal();
    for (const [name, { control }] of this.controls) show(control, values[name]);
    this.form.elements['block-strongest'].checked = false;
    this.form.elements['block-normal'].checked = false;
  }

  showMember(index) {
    const texts = core.showMember(index);
    if (texts !== null) this.showTexts(texts);
  }

  showLimits(strongest) {
    if (this.shownValues === null) return;
    for (const { field, text } of core.statusLimits(strongest)) show(this.byField.get(field).control, text);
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

  // What was changed on screen, by the form's rows: a choice as its row, the rest as typed; the
  // block's ticks as its action's rows.
  edits() {
    const edits = [];
    for (const [name, { field, control }] of this.controls) {
      const text = valueOf(control);
      if (text === this.shownValues[name]) continue;
      if (field.kind === 'choice') edits.push({ field: field.field, row: Number(text), text: '' });
      else edits.push({ field: field.field, row: -1, text });
    }
    const elements = this.form.elements;
    if (elements['block-strongest'].checked) edits.push({ field: this.block.field, row: 0, text: '' });
    if (elements['block-normal'].checked) edits.push({ field: this.block.field, row: 1, text: '' });
    return edits;
  }

  decide() {
    const index = this.selectedIndex();
    if (index < 0 || this.shownValues === null) return;
    const edits = this.edits();
    const outcome = core.storeMember(index, edits);
    if (outcome.refused >= 0) {
      this.refuse(this.byField.get(edits[outcome.refused].field));
      return;
    }
    this.clearRefusal();
    this.onChange();
  }

  // "書き出し": the selected member as the document holds it, as the command line's export.
  exportSelected() {
    const index = this.selectedIndex();
    if (index < 0) return;
    const file = core.exportMember(index);
    download(file.text, file.name, 'application/json');
    say(messages.memberExported(file.name));
  }

  // The file box "読み込み" opens, made when first pressed: until then the page holds one file
  // box, the one a save is opened with.
  memberFileBox() {
    if (this.memberFile) return this.memberFile;
    const box = document.createElement('input');
    box.type = 'file';
    box.name = 'member-file';
    box.accept = '.json,application/json';
    box.hidden = true;
    box.addEventListener('change', () => {
      const [file] = box.files;
      box.value = '';
      if (file) this.importFile(file);
    });
    this.form.elements.import.after(box);
    this.memberFile = box;
    return box;
  }

  // "読み込み": a member file's values shown, for "決定" to store into the selected member; a
  // file that is no member file changes nothing.
  async importFile(file) {
    let text;
    try {
      text = await file.text();
    } catch {
      say(messages.memberRefused(file.name, messages.unreadable), true);
      return;
    }
    const verdict = core.importMember(text);
    if (!verdict.done) {
      say(messages.memberRefused(file.name, verdict.reason), true);
      return;
    }
    this.showTexts(core.shownTexts());
    say(messages.memberImported(file.name, this.list.selectedOptions[0]?.textContent ?? ''));
  }

  // A typed value the core refused: nothing was stored, the box is marked and the reason said.
  refuse({ field, control }) {
    const { name } = field;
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
