// The page's own Japanese texts, in one place: words the window has no need of (it labels its
// name, job and sex boxes by their group alone and reports by message box), so the core's
// tables do not hold them. Everything the window shows comes from the core.

// The identity boxes, which the window captions only by their group ("人物").
export const identityLabels = { name: '名前', job: '職業', sex: '性別' };

// The file's form, by the core's name of its container.
export const containerLabels = {
  raw: 'ゲームデータのみ (raw)',
  'raw-padded': 'ゲームデータ、残りは 0xFF (raw)',
  'raw-trailer': 'ゲームデータ (raw)',
  dsv: 'DeSmuME .dsv (122 バイトのフッター付き)',
  'header-154': '154 バイトのヘッダー付き',
  'duc-500': 'Action Replay .duc (500 バイトのヘッダー)',
  'header-500': '500 バイトのヘッダー付き',
  'duc-164': 'Action Replay .duc (164 バイトのヘッダー)',
  nocash: 'no$gba (圧縮なし)',
  'nocash-compressed': 'no$gba (圧縮)',
};

export const formNotes = {
  cutShort: (dataLength) => `途中で切れている (ゲームデータは ${dataLength} バイト)`,
  trailer: (length) => `後ろに ${length} バイトのデータ`,
};

export const checksumStates = {
  right: '正しい',
  wrong: '正しくない (保存すると正しい値を書き込みます)',
  outside: '範囲がファイルに入りきらない (書き込みません)',
};

// What the save's change list calls what the core names only in ASCII: the flag areas, the
// two values no editor shows, and the marks of a checksum's text. The flag areas' names are
// the window's words for them (its command labels without "Max" / "クリア").
export const flagAreaLabels = {
  destinations: '行き先',
  encyclopedia: '図鑑',
  titles: '称号',
  catalogue: 'カタログ',
  collection: '收集アイテム',
  recipes: '炼金',
};
export const mapValueLabels = { time: '時間', checksum: 'チェックサム' };
export const checksumMarks = { ' (right)': ' (正しい)', ' (wrong)': ' (正しくない)' };

export const messages = {
  opened: '読み込み 成功',
  cutShort: 'ファイルが途中で切れています (足りない部分は 0 として読み、書き込みません)',
  wrongChecksum: '保存されているチェックサムが正しくありません。保存すると正しい値を書き込みます',
  refused: (file, reason) => `読み込み失敗: ${file}: ${reason}`,
  stillOpen: (file) => `開いているファイルは ${file} のままです。`,
  noGameData: 'このゲームのセーブデータではありません (Tovarune の知っているどの形式にもセーブデータが見つかりません)。',
  tooLarge: (limit) => `${limit / 1048576} MiB より大きいファイルです。このゲームのセーブはそこまで大きくなりません。`,
  unreadable: 'ファイルを読めませんでした (消されたか、動かされたか、読む許可がありません)。',
  noWebAssembly:
    'Tovarune を動かせません: このブラウザーでは WebAssembly が使えない設定です。WebAssembly を有効にしてから再読み込みしてください (iPhone・iPad・Mac のロックダウンモードでは、設定でこのサイトを除外します)。',
  coreNotLoaded:
    'Tovarune を動かせません: 本体 (tovarune.wasm) を読み込めませんでした。接続を確かめてから、ページを再読み込みしてください。',
  refusedValue: (label, name, typed, reason) => `「${label}」(${name}) の「${typed}」は使えません。${reason}何も書き込んでいません。`,
  saved: '保存しました',
};

// Why the core refused a typed value, by the kind of the box.
export const refusalReasons = {
  text: '「\\」の後に書けるのは「\\」(\\ そのもの) か、「x」と 16 進数 2 桁 (例: \\x83、そのバイト) だけです。',
  'bag-slot': 'このふくろに入らないアイテムか、1〜99 でない個数です。',
  other: '',
};

// The save's change list.
export const changeTexts = {
  nothing: '変更なし',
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
