// The page: opens a file into the core, shows its panels and saves it back. Every change to the
// document goes through the core's edit session, which keeps each earlier state for undo.
import { core } from './core.js';
import { MemberPanel } from './memberPanel.js';
import { PartyPanel } from './partyPanel.js';
import { CommandPanel } from './commandPanel.js';
import { BagPanel } from './bagPanel.js';
import { showFileInfo } from './fileInfo.js';
import { renderChanges } from './changeList.js';
import { download } from './download.js';

const $ = (selector) => document.querySelector(selector);
const openForm = document.forms.open;
const actions = $('.actions');
const button = (name) => actions.querySelector(`button[name="${name}"]`);
const status = $('#status');
let fileName = '';

// The areas a file is opened on, named and labelled by the core.
openForm.elements.area.replaceChildren(...core.areas().map(({ name, label }) => new Option(label, name)));

// The panels are hidden until a file is open: they are made once the open controls have been
// shown, and a file chosen before then waits for them.
let members;
let party;
let commands;
let bags;
const panelsMade = new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0))).then(() => {
  const template = $('#editor-template');
  const captions = core.panelCaptions();
  for (const element of template.content.querySelectorAll('[data-caption]')) {
    element.textContent = captions[element.dataset.caption];
  }
  template.replaceWith(template.content);
  members = new MemberPanel(document.forms.member, refreshAll);
  party = new PartyPanel(document.forms.party, refreshAll);
  commands = new CommandPanel($('#commands'));
  bags = new BagPanel($('#bag-box'), document.forms.bags, refreshAll, (text, isError) => say(text, isError));
  document.body.dataset.ready = 'true';
  performance.mark('tovarune:panels');
});

function refreshAll() {
  members.refresh();
  party.refresh();
  bags.refresh();
  refreshState();
}

// Returns the core's information it showed.
function refreshState() {
  const info = core.info();
  for (const name of ['save', 'copy-area']) button(name).disabled = !info.loaded;
  button('undo').disabled = !info.canUndo;
  button('redo').disabled = !info.canRedo;
  if (info.loaded) showFileInfo($('#file-info-list'), info, fileName);
  return info;
}

function say(text, isError = false) {
  status.textContent = text;
  status.classList.toggle('error', isError);
}

async function openFile(file) {
  if (!file) return;
  await panelsMade;
  const bytes = new Uint8Array(await file.arrayBuffer());
  performance.mark('tovarune:file-read');
  const area = openForm.elements.area.value;
  if (!core.open(bytes, area)) {
    // The window's message; what was open stays open.
    say('読み込み失敗: エラー', true);
    return;
  }
  fileName = file.name;
  $('#editor').hidden = false;
  members.reset();
  party.refresh();
  bags.refresh();
  const info = refreshState();
  performance.mark('tovarune:file-shown');
  say(info.cutShort ? '読み込み 成功 (ファイルが途中で切れています)' : '読み込み 成功');
}

openForm.elements.file.addEventListener('change', () => openFile(openForm.elements.file.files[0]));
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
  openFile(event.dataTransfer.files[0]);
});

function undo() {
  if (core.undo()) refreshAll();
}
function redo() {
  if (core.redo()) refreshAll();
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
  renderChanges($('#change-list'), core.changesBeforeSaving(commands.ticked()));
  saveDialog.returnValue = '';
  saveDialog.showModal();
});
saveDialog.addEventListener('close', () => {
  if (saveDialog.returnValue !== 'download') return;
  download(core.save(commands.ticked()), fileName);
  refreshAll();
  say('保存しました');
});

window.addEventListener('beforeunload', (event) => {
  if (!core.info().unsaved) return;
  event.preventDefault();
  event.returnValue = '';
});

// User Timing marks: where the page's benchmark reads its figures.
performance.mark('tovarune:ready');
if ('serviceWorker' in navigator) navigator.serviceWorker.register('sw.js').catch(() => {});
