// Before saving: what the saved file will differ in from the file as opened, as the core's
// diff reports it.
function item(text) {
  const li = document.createElement('li');
  li.textContent = text;
  return li;
}

// The first numbers of a long list of flags.
function sample(numbers) {
  const shown = numbers.slice(0, 16).join(', ');
  return numbers.length > 16 ? `${shown}, …` : shown;
}

export function renderChanges(box, changes) {
  const parts = [];
  for (const area of changes.areas) {
    const lines = [];
    for (const v of area.values) lines.push(item(`${v.label || v.name}: ${v.old} → ${v.new}`));
    for (const f of area.flags) {
      if (f.set.length) lines.push(item(`${f.area} +${f.set.length}: ${sample(f.set)}`));
      if (f.cleared.length) lines.push(item(`${f.area} −${f.cleared.length}: ${sample(f.cleared)}`));
    }
    for (const b of area.bytes) lines.push(item(`@${b.offset}: ${b.old} → ${b.new}`));
    if (lines.length === 0) continue;
    const title = document.createElement('h3');
    title.textContent = area.label;
    const list = document.createElement('ul');
    list.append(...lines);
    parts.push(title, list);
  }
  if (changes.headerChanged) parts.push(item('ヘッダー'));
  if (changes.trailerChanged) parts.push(item('後ろのデータ'));
  if (parts.length === 0) parts.push(item('変更なし'));
  box.replaceChildren(...parts);
}
