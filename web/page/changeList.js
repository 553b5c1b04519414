// Before saving: what the saved file will differ in from the file as opened, as the core's
// diff reports it; and, read the same way, what a file compared with the open one differs in.
// First a short list that fits a phone's screen, a line per value, member, bag and flag area,
// which the core has grouped already; every changed value and slot one click away, asked of the
// core only then.
import { changeTexts, checksumMarks, identityLabels, mapValueLabels } from './texts.js';

// The lines shown before "more": about a phone's screenful.
const kFirstLines = 10;

function item(text) {
  const li = document.createElement('li');
  li.textContent = text;
  return li;
}

function valueLabel(value) {
  // A member value's name is "member.N." and its key in the member form.
  const key = value.member ? value.name.split('.').slice(2).join('.') : '';
  return identityLabels[key] || value.label || mapValueLabels[value.name] || value.name;
}

function valueText(value, text) {
  if (value.name !== 'checksum') return text;
  const mark = Object.keys(checksumMarks).find((end) => text.endsWith(end));
  return mark ? text.slice(0, -mark.length) + checksumMarks[mark] : text;
}

const slotText = ({ item: name, count }) => (name === '' ? changeTexts.emptySlot : `${name} ×${count}`);

// One value as the full detail lists it.
function valueLine(value) {
  if (value.slot) {
    const where = changeTexts.slot(valueLabel(value), value.slot.slot);
    return `${where}: ${slotText(value.slot.old)} → ${slotText(value.slot.new)}`;
  }
  return `${valueLabel(value)}: ${valueText(value, value.old)} → ${valueText(value, value.new)}`;
}

// The first numbers of a long list of flags.
function sample(numbers) {
  const shown = numbers.slice(0, 16).join(', ');
  return numbers.length > 16 ? `${shown}, …` : shown;
}

// The short lines of one area from the core's summary: plain values one a line, a member's
// first values on its line, a bag and a flag area counted.
function summaryLines(area) {
  const lines = area.values.map(valueLine);
  if (area.oldLength !== area.newLength) lines.unshift(changeTexts.lengths(area.oldLength, area.newLength));
  for (const member of area.members) {
    const named = member.values.map(valueLine);
    if (member.count > named.length) named.push(changeTexts.moreValues(member.count - named.length));
    lines.push(`${changeTexts.member(member.number, member.name)}: ${named.join('、')}`);
  }
  for (const bag of area.bags) lines.push(changeTexts.bag(valueLabel(bag), bag.slots));
  for (const flags of area.flags) {
    const { label } = flags;
    if (flags.set || flags.cleared) lines.push(changeTexts.flags(label, flags.set, flags.cleared));
    if (flags.changed) lines.push(changeTexts.entries(label, flags.changed));
  }
  if (area.bytes.runs) lines.push(changeTexts.bytes(area.bytes.runs, area.bytes.length));
  return lines;
}

// Every change as the diff gives it.
function detailLines(area) {
  const lines = area.values.map(valueLine);
  for (const f of area.flags) {
    const { label } = f;
    if (f.set.length) lines.push(`${label} +${f.set.length}: ${sample(f.set)}`);
    if (f.cleared.length) lines.push(`${label} −${f.cleared.length}: ${sample(f.cleared)}`);
    if (f.changed.length) lines.push(`${label} ~${f.changed.length}: ${sample(f.changed)}`);
  }
  for (const b of area.bytes) lines.push(`@${b.offset}: ${b.old} → ${b.new}`);
  return lines;
}

function framingLines(changes) {
  const lines = [];
  if (changes.headerChanged) lines.push(changeTexts.header);
  if (changes.trailerChanged) lines.push(changeTexts.trailer);
  return lines;
}

// Headed lists, an area each, of the lines from `first` on and at most `count` of them.
function sections(changes, linesOf, first = 0, count = Infinity) {
  const parts = [];
  let at = 0;
  const titled = changes.areas.map((area) => [area.label, linesOf(area)]);
  titled.push([changeTexts.framing, framingLines(changes)]);
  for (const [title, lines] of titled) {
    const shown = lines.slice(Math.max(0, first - at), Math.max(0, first + count - at));
    at += lines.length;
    if (shown.length === 0) continue;
    const heading = document.createElement('h3');
    heading.textContent = title;
    const list = document.createElement('ul');
    list.append(...shown.map(item));
    parts.push(heading, list);
  }
  return { parts, total: at };
}

// `summary` is the core's summary of the changes; `detail()` asks the core for every change;
// `nothing` is what an empty list says.
export function renderChanges(box, summary, detail, nothing = changeTexts.nothing) {
  const { parts, total } = sections(summary, summaryLines, 0, kFirstLines);
  if (total === 0) {
    const said = document.createElement('p');
    said.textContent = nothing;
    box.replaceChildren(said);
    return;
  }
  const shortList = document.createElement('div');
  shortList.className = 'change-summary';
  shortList.append(...parts);
  if (total > kFirstLines) {
    const more = document.createElement('button');
    more.type = 'button';
    more.name = 'more';
    more.textContent = changeTexts.more(total - kFirstLines);
    more.addEventListener('click', () => shortList.replaceChildren(...sections(summary, summaryLines).parts));
    shortList.append(more);
  }
  // The full detail is made when it is first opened: a thousand lines nobody may read.
  const full = document.createElement('details');
  full.className = 'change-detail';
  const title = document.createElement('summary');
  title.textContent = changeTexts.detail(summary.detailLines);
  full.append(title);
  full.addEventListener('toggle', () => {
    if (full.open && full.childElementCount === 1) full.append(...sections(detail(), detailLines).parts);
  });
  box.replaceChildren(shortList, full);
}
