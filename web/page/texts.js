// The page's own Japanese texts, in one place: words the window has no need of (it labels its
// name, job and sex boxes by their group alone and reports by message box), so the core's
// tables do not hold them. Everything the window shows comes from the core.

// The identity boxes, which the window captions only by their group ("人物").
export const identityLabels = { name: '名前', job: '職業', sex: '性別' };

export const checksumStates = {
  right: '正しい',
  wrong: '正しくない (保存すると正しい値を書き込みます)',
  outside: '範囲がファイルに入りきらない (書き込みません)',
};

// What the change list calls what the core names only in ASCII: the two values no editor shows,
// and the marks of a checksum's text.
export const mapValueLabels = { time: '時間', checksum: 'チェックサム' };
export const checksumMarks = { ' (right)': ' (正しい)', ' (wrong)': ' (正しくない)' };

export const messages = {
  opened: '読み込み 成功',
  cutShort: 'ファイルが途中で切れています (足りない部分は 0 として読み、書き込みません)',
  wrongChecksum: '保存されているチェックサムが正しくありません。保存すると正しい値を書き込みます',
  refused: (file, reason) => `読み込み失敗: ${file}: ${reason}`,
  stillOpen: (file) => `開いているファイルは ${file} のままです。`,
  unreadable: 'ファイルを読めませんでした (消されたか、動かされたか、読む許可がありません)。',
  noWebAssembly:
    'Tovarune を動かせません: このブラウザーでは WebAssembly が使えない設定です。WebAssembly を有効にしてから再読み込みしてください (iPhone・iPad・Mac のロックダウンモードでは、設定でこのサイトを除外します)。',
  coreNotLoaded:
    'Tovarune を動かせません: 本体 (tovarune.wasm) を読み込めませんでした。接続を確かめてから、ページを再読み込みしてください。',
  refusedValue: (label, name, typed, reason) => `「${label}」(${name}) の「${typed}」は使えません。${reason}何も書き込んでいません。`,
  saved: '保存しました',
  savedAs: (file) => `保存しました (${file})`,
  notSaved: (reason) => `保存しませんでした: ${reason}`,
  memberExported: (file) => `書き出しました (${file})`,
  memberRefused: (file, reason) => `読み込み失敗: ${file}: ${reason}何も変えていません。`,
  memberImported: (file, member) =>
    `${file} を読み込みました。「決定」で ${member} に書き込みます (ほかのメンバーを選ぶと取り消します)。`,
  compareRefused: (file, reason) => `比較できません: ${file}: ${reason}`,
  compared: (file) => `${file} と比べました`,
  compareLabel: '比べるファイル (開いているファイルとの違いを表示します)',
};

// The save's forms: the one the file came in; the others' labels come from the core.
export const asOpenedForm = '開いた形式のまま';

// Why the core refused a typed value, by the kind of the box.
export const refusalReasons = {
  text: '「\\」の後に書けるのは「\\」(\\ そのもの) か、「x」と 16 進数 2 桁 (例: \\x83、そのバイト) だけです。',
  'bag-slot': 'このふくろに入らないアイテムか、1〜99 でない個数です。',
  other: '',
};

// The save's change list, and a comparison's, which reads the same.
export const changeTexts = {
  nothing: '変更なし',
  noDifference: '違いはありません',
  lengths: (before, after) => `ゲームデータの長さ: ${before} バイト → ${after} バイト`,
  header: 'ヘッダー',
  trailer: '後ろのデータ',
  framing: 'ゲームデータの外',
  member: (number, name) => `${number} 人目 ${name}`,
  moreValues: (count) => `ほか ${count} 項目`,
  bag: (label, count) => `${label}のふくろ: ${count} 枠`,
  flags: (label, set, cleared) =>
    `${label}: ${[set ? `${set} 個を付ける` : '', cleared ? `${cleared} 個を外す` : ''].filter(Boolean).join('、')}`,
  entries: (label, count) => `${label}: ${count} 件の中身が変わる`,
  bytes: (runs, length) => `名前のないバイト: ${runs} か所 (${length} バイト)`,
  slot: (label, slot) => `${label} ${slot}`,
  emptySlot: 'なし',
  more: (count) => `さらに ${count} 件を表示`,
  detail: (count) => `すべての変更 (${count} 行)`,
};
