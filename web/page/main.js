// The page: opens a file into the core, shows its panels and saves it back. Every change to the
// document goes through the core's edit session, which keeps each change for undo.
import { core, loadCore, loadSchema, opening } from './core.js';
import { MemberPanel } from './memberPanel.js';
import { PartyPanel } from './partyPanel.js';
import { CommandPanel } from './commandPanel.js';
import { BagPanel } from './bagPanel.js';
import { showFileInfo } from './fileInfo.js';
import { renderChanges } from './changeList.js';
import { download, withExtension } from './download.js';
import { say } from './status.js';
import { asOpenedForm, changeTexts, messages } from './texts.js';

const $ = (selector) => document.querySelector(selector);
const openForm = document.forms.namedItem('open');
const fileInput = /** @type {HTMLInputElement} */ (openForm.elements.namedItem('file'));
const areaChoice = /** @type {HTMLSelectElement} */ (openForm.elements.namedItem('area'));
const actions = $('.actions');
const button = (name) => actions.querySelector(`button[name="${name}"]`);
const saveForm = actions.querySelector('select[name=form]');
let openedFile = null;  // the File whose document is open
let comparedFile = null;  // the File compared with it

const nextFrame = () => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0)));

// The core may not run (WebAssembly switched off, its file missing or blocked): then the page
// says so and takes no file, instead of taking one and doing nothing.
const coreLoaded = loadCore().then(() => {
  // The forms a save takes, named and labelled by the core (the areas a file is opened on are
  // written into index.html from the same records when the page is built).
  saveForm.replaceChildren(new Option(asOpenedForm, 'as-opened'), ...opening.forms.map(({ name, label }) => new Option(label, name)));
  return true;
}, (failure) => {
  fileInput.disabled = true;
  say(failure.reason === 'no-webassembly' ? messages.noWebAssembly : messages.coreNotLoaded, true);
  console.warn(failure, failure.cause);
  return false;
});

// The panels are hidden until a file is open: they are made once the core is there and the
// open controls have been shown; a file chosen before then waits for them. Resolves to whether
// the page can edit.
let members;
let party;
let commands;
let bags;
const panelsMade = coreLoaded.then(async (loaded) => {
  if (!loaded) return false;
  await nextFrame();
  const schema = loadSchema();
  const template = $('#editor-template');
  for (const element of template.content.querySelectorAll('[data-caption]')) {
    element.textContent = schema.captions[element.dataset.caption];
  }
  template.replaceWith(template.content);
  members = new MemberPanel(document.forms.namedItem('member'), refreshAll);
  party = new PartyPanel(document.forms.namedItem('party'), refreshAll);
  commands = new CommandPanel($('#commands'));
  bags = new BagPanel($('#bag-box'), document.forms.namedItem('bags'), refreshAll);
  wireComparison();
  document.body.dataset.ready = 'true';
  performance.mark('tovarune:panels');
  return true;
});

function refreshAll() {
  members.refresh();
  party.refresh();
  bags.refresh();
  refreshState();
  showComparison();
}

// Returns the core's information it showed.
function refreshState() {
  const info = core.info();
  for (const name of ['save', 'copy-area']) button(name).disabled = !info.loaded;
  button('undo').disabled = !info.canUndo;
  button('redo').disabled = !info.canRedo;
  if (info.loaded) showFileInfo($('#file-info-list'), info, openedFile.name);
  // Where the benchmark and the tests read the size of the core's memory (the latest only).
  performance.clearMarks('tovarune:memory');
  performance.mark('tovarune:memory', { detail: core.memoryBytes() });
  return info;
}

// The file input names the file whose document is open: after a refused file, the one still
// open (where the browser lets a script set it), or none.
function nameOpenFileInInput() {
  try {
    const transfer = new DataTransfer();
    if (openedFile) transfer.items.add(openedFile);
    fileInput.files = transfer.files;
  } catch {
    fileInput.value = '';
  }
}

function refuse(file, reason) {
  say(`${messages.refused(file.name, reason)}${openedFile ? ` ${messages.stillOpen(openedFile.name)}` : ''}`, true);
  nameOpenFileInInput();
}

async function readBytes(file) {
  try {
    return new Uint8Array(await file.arrayBuffer());
  } catch {
    return null;
  }
}

// The first list of changes costs twice what any later one does: the core's code for the
// diff and the commands is compiled on its first call. That is done once, when the page is idle
// after the first file opened, so that saving opens the list at once.
let changeListWarm = false;
function warmChangeList() {
  if (changeListWarm) return;
  changeListWarm = true;
  const whenIdle = window.requestIdleCallback ?? ((run) => setTimeout(run, 1000));
  whenIdle(() => core.changeSummary(commands.rows()));
}

async function openFile(file) {
  if (!file || !(await panelsMade)) return;
  // Refused before it is read: the core would refuse it after a copy into its memory.
  if (file.size > opening.largestSaveFile) {
    refuse(file, opening.tooLarge);
    return;
  }
  const bytes = await readBytes(file);
  if (bytes === null) {
    refuse(file, messages.unreadable);
    return;
  }
  performance.mark('tovarune:file-read');
  const verdict = core.open(bytes, areaChoice.value);
  if (!verdict.done) {
    refuse(file, verdict.reason);
    return;
  }
  openedFile = file;
  if (fileInput.files[0] !== file) nameOpenFileInInput();
  $('#editor').hidden = false;
  members.reset();
  party.refresh();
  bags.refresh();
  const info = refreshState();
  showComparison();
  members.focusList();
  performance.mark('tovarune:file-shown');
  warmChangeList();
  const notes = [];
  if (info.cutShort) notes.push(messages.cutShort);
  if (info.checksumFits && info.storedChecksum !== info.computedChecksum) notes.push(messages.wrongChecksum);
  say(notes.length ? `${messages.opened} (${notes.join('。')})` : messages.opened);
}

fileInput.addEventListener('change', () => openFile(fileInput.files[0]));
// The area applies to the next open, as the window's Open menu does.
openForm.addEventListener('submit', (event) => event.preventDefault());

document.addEventListener('dragover', (event) => {
  event.preventDefault();
  document.body.classList.add('dragging');
});
document.addEventListener('dragleave', () => document.body.classList.remove('dragging'));
document.addEventListener('drop', (event) => {
  event.preventDefault();
  document.body.classList.remove('dragging');
  // A file dropped on the comparison is compared, anywhere else opened.
  const target = /** @type {Element} */ (event.target);
  if (target instanceof Element && target.closest('#compare-box')) compareFile(event.dataTransfer.files[0]);
  else openFile(event.dataTransfer.files[0]);
});

// Comparing: a second file's differences from the open document, in the change list's form. The
// document, its history and its unsaved state stay as they are; the list follows the document's
// changes until another file is compared.
function showComparison() {
  if (!comparedFile) return;
  $('#compared-file').textContent = messages.compared(comparedFile.name);
  renderChanges($('#compare-result'), JSON.parse(core.comparisonSummary()), () => JSON.parse(core.comparisonDetail()),
    changeTexts.noDifference);
}

async function compareFile(file) {
  if (!file || !openedFile) return;
  const reason = file.size > opening.largestSaveFile ? opening.tooLarge : null;
  const bytes = reason ? null : await readBytes(file);
  const verdict = reason || !bytes ? { done: false, reason: reason ?? messages.unreadable } : core.compare(bytes);
  if (!verdict.done) {
    say(messages.compareRefused(file.name, verdict.reason), true);
    return;
  }
  comparedFile = file;
  $('#compare-box').open = true;  // a file dropped on the closed box
  showComparison();
  say(messages.compared(file.name));
}

// The comparison's file box, made when its box is first opened.
function wireComparison() {
  const box = $('#compare-box');
  box.addEventListener('toggle', () => {
    if (!box.open || box.querySelector('input[name=compare]')) return;
    const label = document.createElement('label');
    label.htmlFor = 'compare-file';
    label.textContent = messages.compareLabel;
    const input = document.createElement('input');
    input.type = 'file';
    input.id = 'compare-file';
    input.name = 'compare';
    input.addEventListener('change', () => compareFile(input.files[0]));
    $('#compare-picker').replaceChildren(label, input);
  });
}

function undo() {
  if (core?.undo()) refreshAll();
}
function redo() {
  if (core?.redo()) refreshAll();
}
button('undo').addEventListener('click', undo);
button('redo').addEventListener('click', redo);
// Ctrl+Z / Ctrl+Y undo the document's changes; inside a text box they stay the box's own.
document.addEventListener('keydown', (event) => {
  if (!(event.ctrlKey || event.metaKey) || event.altKey) return;
  const target = event.target;
  if (target instanceof HTMLInputElement && (target.type === 'text' || target.type === 'search')) return;
  const key = event.key.toLowerCase();
  if (key === 'z' && !event.shiftKey) undo();
  else if (key === 'y' || (key === 'z' && event.shiftKey)) redo();
  else return;
  event.preventDefault();
});

button('copy-area').addEventListener('click', () => {
  if (!confirm('以前のデータが削除されてしまいます\n宜しいですか')) return;
  core.copyArea();
  refreshAll();
});

const saveDialog = $('#save-dialog');
button('save').addEventListener('click', () => {
  // A form the file cannot take is said at once; nothing runs.
  const refusal = core.saveRefusal(saveForm.value);
  if (refusal) {
    say(messages.notSaved(refusal), true);
    return;
  }
  const ticked = commands.ticked();
  renderChanges($('#change-list'), JSON.parse(core.changeSummary(ticked)), () => JSON.parse(core.changeDetail(ticked)));
  saveDialog.returnValue = '';
  // The editor is not drawn behind the dialog: a modal dialog makes everything else inert, and
  // restyling the editor's elements for that took longer than the rest of opening it. A
  // selection inside it (the caret a click on a box or a caption leaves) would have the browser
  // restyle them all the same, so it is let go: the dialog takes the focus anyway.
  const editor = $('#editor');
  const selection = getSelection();
  if (selection.rangeCount > 0 && editor.contains(selection.anchorNode)) selection.removeAllRanges();
  editor.classList.add('under-dialog');
  saveDialog.showModal();
});
saveDialog.addEventListener('close', () => {
  $('#editor').classList.remove('under-dialog');
  if (saveDialog.returnValue !== 'download') return;
  // The file the list of changes showed, in the form chosen, under the file's name with the
  // form's extension.
  const saved = core.save(commands.ticked(), saveForm.value);
  if (saved.refusal) {
    say(messages.notSaved(saved.refusal), true);
    return;
  }
  const name = withExtension(openedFile.name, saved.extension);
  download(saved.bytes, name);
  refreshAll();
  say(saved.extension ? messages.savedAs(name) : messages.saved);
});

window.addEventListener('beforeunload', (event) => {
  if (!core?.info().unsaved) return;
  event.preventDefault();
  event.returnValue = '';
});

// User Timing marks: where the page's benchmark reads its figures. Ready: the core is there
// and a file can be taken. The service worker fetches every file once more, so only then.
if (await coreLoaded) performance.mark('tovarune:ready');
if ('serviceWorker' in navigator) navigator.serviceWorker.register('sw.js').catch(() => {});
