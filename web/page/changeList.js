// Before saving: what the saved file will differ in from the file as opened, as the core's
// diff reports it. First a short list that fits a phone's screen, a line per value, member,
// bag and flag area; every changed value and slot one click away.
import { changeTexts, checksumMarks, flagAreaLabels, identityLabels, mapValueLabels } from './texts.js';

const areaTitles = { save: 'セーブデータ', suspend: '中断データ' };
// The lines shown before "more": about a phone's screenful.
const kFirstLines = 10;
// A member's line names this many of its changed values, and counts the rest.
const kValuesInMemberLine = 3;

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

function groupBy(values, key) {
  const groups = new Map();
  for (const value of values) {
    const k = key(value);
    if (!groups.has(k)) groups.set(k, []);
    groups.get(k).push(value);
  }
  return groups;
}

// The short lines of one area: plain values one a line, a member's values on its line, a bag
// and a flag area counted.
function summaryLines(area) {
  const lines = [];
  const plain = area.values.filter((v) => !v.member && !v.slot);
  for (const value of plain) lines.push(valueLine(value));
  const names = new Map(area.members.map((m) => [m.number, m.new || m.old]));
  for (const [number, values] of groupBy(area.values.filter((v) => v.member), (v) => v.member)) {
    const named = values.slice(0, kValuesInMemberLine).map(valueLine);
    if (values.length > kValuesInMemberLine) named.push(changeTexts.moreValues(values.length - kValuesInMemberLine));
    lines.push(`${changeTexts.member(number, names.get(number) ?? '')}: ${named.join('、')}`);
  }
  for (const slots of groupBy(area.values.filter((v) => v.slot), (v) => v.slot.bag).values())
    lines.push(changeTexts.bag(valueLabel(slots[0]), slots.length));
  for (const flags of area.flags) {
    const label = flagAreaLabels[flags.area] ?? flags.area;
    if (flags.set.length || flags.cleared.length) lines.push(changeTexts.flags(label, flags.set.length, flags.cleared.length));
    if (flags.changed.length) lines.push(changeTexts.entries(label, flags.changed.length));
  }
  if (area.bytes.length) {
    const length = area.bytes.reduce((sum, b) => sum + b.old.split(' ').length, 0);
    lines.push(changeTexts.bytes(area.bytes.length, length));
  }
  return lines;
}

// Every change as the diff gives it.
function detailLines(area) {
  const lines = area.values.map(valueLine);
  for (const f of area.flags) {
    const label = flagAreaLabels[f.area] ?? f.area;
    if (f.set.length) lines.push(`${label} +${f.set.length}: ${sample(f.set)}`);
    if (f.cleared.length) lines.push(`${label} −${f.cleared.length}: ${sample(f.cleared)}`);
    if (f.changed.length) lines.push(`${label} ~${f.changed.length}: ${sample(f.changed)}`);
  }
  for (const b of area.bytes) lines.push(`@${b.offset}: ${b.old} → ${b.new}`);
  return lines;
}

// How many lines detailLines gives, without making them.
function detailCount(changes) {
  let count = framingLines(changes).length;
  for (const area of changes.areas) {
    count += area.values.length + area.bytes.length;
    for (const f of area.flags) count += [f.set, f.cleared, f.changed].filter((list) => list.length).length;
  }
  return count;
}

function framingLines(changes) {
  const lines = [];
  if (changes.headerChanged) lines.push(changeTexts.header);
  if (changes.trailerChanged) lines.push(changeTexts.trailer);
  return lines;
}

// Headed lists, an area each; lines past `shownLines` are made hidden.
function sections(changes, linesOf, shownLines = Infinity) {
  const parts = [];
  let count = 0;
  const titled = changes.areas.map((area) => [areaTitles[area.area] ?? area.area, linesOf(area)]);
  titled.push([changeTexts.framing, framingLines(changes)]);
  for (const [title, lines] of titled) {
    if (lines.length === 0) continue;
    const heading = document.createElement('h3');
    heading.textContent = title;
    const list = document.createElement('ul');
    for (const line of lines) {
      const li = item(line);
      li.hidden = count++ >= shownLines;
      list.append(li);
    }
    heading.hidden = list.firstChild.hidden;
    parts.push(heading, list);
  }
  return { parts, count };
}

export function renderChanges(box, changes) {
  const { parts, count } = sections(changes, summaryLines, kFirstLines);
  if (count === 0) {
    const nothing = document.createElement('p');
    nothing.textContent = changeTexts.nothing;
    box.replaceChildren(nothing);
    return;
  }
  if (count > kFirstLines) {
    const more = document.createElement('button');
    more.type = 'button';
    more.name = 'more';
    more.textContent = changeTexts.more(count - kFirstLines);
    more.addEventListener('click', () => {
      for (const hidden of box.querySelectorAll('.change-summary [hidden]')) hidden.hidden = false;
      more.remove();
    });
    parts.push(more);
  }
  const summary = document.createElement('div');
  summary.className = 'change-summary';
  summary.append(...parts);
  // The full detail is made when it is first opened: a thousand lines nobody may read.
  const detail = document.createElement('details');
  detail.className = 'change-detail';
  const title = document.createElement('summary');
  title.textContent = changeTexts.detail(detailCount(changes));
  detail.append(title);
  detail.addEventListener('toggle', () => {
    if (detail.open && detail.childElementCount === 1) detail.append(...sections(changes, detailLines).parts);
  });
  box.replaceChildren(summary, detail);
}
