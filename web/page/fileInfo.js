// The file's information: where the game data lies, what frames it, and the checksums.

// `info` is the core's description of the open document, read once per change by the caller.
export function showFileInfo(list, info, fileName) {
  const rows = [
    ['ファイル', fileName],
    ['サイズ', `${info.size} バイト`],
    ['形式', info.form],
    ['データ', info.areaLabel],
    ['ヘッダー', `${info.headerOffset} バイト`],
    ['後ろのデータ', `${info.trailerLength} バイト`],
    ['チェックサム (保存済み)', info.storedChecksum],
    ['チェックサム (計算)', info.checksumFits ? info.computedChecksum : '—'],
  ];
  if (info.cutShort) rows.push(['注意', 'ファイルが途中で切れています (足りない部分は 0 として読み、書き込みません)']);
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
