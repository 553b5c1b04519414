// The file's information: where the game data lies, what frames it, and the checksums.
import { checksumStates, messages } from './texts.js';

function checksumState(info) {
  if (!info.checksumFits) return checksumStates.outside;
  return info.storedChecksum === info.computedChecksum ? checksumStates.right : checksumStates.wrong;
}

// `info` is the core's description of the open document, read once per change by the caller.
/** @param {HTMLElement} list @param {import('./tovarune.js').FileInfo} info @param {string} fileName */
export function showFileInfo(list, info, fileName) {
  const rows = [
    ['ファイル', fileName],
    ['サイズ', `${info.size} バイト`],
    ['形式', info.containerLabel],
    ['データ', info.areaLabel],
    ['ヘッダー', `${info.headerOffset} バイト`],
    ['後ろのデータ', `${info.trailerLength} バイト`],
    ['チェックサム (保存済み)', info.storedChecksum],
    ['チェックサム (計算)', info.checksumFits ? info.computedChecksum : '—'],
    ['チェックサムの状態', checksumState(info)],
  ];
  if (info.cutShort) rows.push(['注意', messages.cutShort]);
  // After an edit usually only a checksum differs: the rows already shown keep their elements
  // and only a changed text is written.
  const shown = list.querySelectorAll('dt');
  if (shown.length === rows.length && rows.every(([term], i) => shown[i].textContent === term)) {
    rows.forEach(([, text], i) => {
      const dd = shown[i].nextElementSibling;
      if (dd.textContent !== text) dd.textContent = text;
    });
    return;
  }
  list.replaceChildren(...rows.flatMap(([term, text]) => {
    const dt = document.createElement('dt');
    dt.textContent = term;
    const dd = document.createElement('dd');
    dd.textContent = text;
    if (term === '注意') dd.id = 'cut-short';
    return [dt, dd];
  }));
}
