// What the core module (tovarune.js and tovarune.wasm, built from this folder by emscripten)
// offers the page: the page's modules are checked against it (tests/web/CMakeLists.txt), so a
// function renamed or a record changed on one side fails the build's tests, not a player.
// Records without lists cross as embind value objects; records that hold lists cross as one
// JSON text, whose shape is declared here as well.

/** The two areas a file is opened on ("save", "suspend"), with the open menu's labels. */
export interface AreaRecord {
  name: string;
  label: string;
}

/** A form a save may be downloaded in besides the one it came in: "raw", "dsv". */
export interface FormRecord {
  name: string;
  /** Of a file in that form: ".sav", ".dsv". */
  extension: string;
  /** What it is and for which emulators, in Japanese. */
  label: string;
}

export type ValueKind = 'number' | 'choice' | 'flag' | 'text' | 'command' | 'action' | 'bag-slot';

/** A row of the member form: a value of the character panel, `field` its place in the form. */
export interface MemberRow {
  field: number;
  /** The key after "member.N." ("level.warrior"), which the page's controls are named by. */
  name: string;
  label: string;
  kind: ValueKind;
  group: 'identity' | 'action' | 'status' | 'skills' | 'equipment' | 'appearance';
  min?: number;
  max?: number;
  /** A choice's or an action's rows, as the window lists them. */
  options?: string[];
}

/** A party value or a settings command, by its row of its table. */
export interface ValueRow {
  row: number;
  name: string;
  label: string;
  kind: ValueKind;
  min?: number;
  max?: number;
  unit?: string;
}

export interface BagRecord {
  /** The bag's row, which reading and storing it name. */
  bag: number;
  name: string;
  label: string;
  slots: number;
  /** The items it takes, as it lists them. */
  items: string[];
}

/** What openSchema() describes: what the open controls are made from, read by the build. */
export interface OpenSchema {
  areas: AreaRecord[];
  forms: FormRecord[];
  largestSaveFile: number;
  /** Why a file over largestSaveFile is refused, in Japanese. */
  tooLarge: string;
}

/** What schema() describes: everything the panels are made from. */
export interface Schema {
  /** The character panel's captions, by the names of the page's data-caption attributes. */
  captions: Record<string, string>;
  member: MemberRow[];
  party: ValueRow[];
  commands: ValueRow[];
  bags: BagRecord[];
}

/** A file (or a member file) taken, or why not, in Japanese. */
export interface Verdict {
  done: boolean;
  reason: string;
}

export interface FileInfo {
  loaded: boolean;
  area: string;
  areaLabel: string;
  size: number;
  headerOffset: number;
  areaBase: number;
  /** The container's ASCII name ("dsv"), and what it is in Japanese, a short file or a trailer named. */
  container: string;
  containerLabel: string;
  dataLength: number;
  trailerLength: number;
  /** The open area ends beyond the game data the file holds. */
  cutShort: boolean;
  storedChecksum: string;
  computedChecksum: string;
  checksumFits: boolean;
  canUndo: boolean;
  canRedo: boolean;
  unsaved: boolean;
}

/** One edit of the character panel: a row of the member form, typed (row -1) or picked. */
export interface FieldEdit {
  field: number;
  row: number;
  text: string;
}

/** A row of the member form and the text it shows. */
export interface FieldText {
  field: number;
  text: string;
}

/** A party value typed, by its row. */
export interface RowEdit {
  row: number;
  text: string;
}

/** A bag slot as shown and as typed: the item by name or id ("" for none) and the count. */
export interface SlotText {
  slot: number;
  item: string;
  count: string;
}

/** Whether a byte changed, or which edit (by its place in the list) was refused and why. */
export interface StoreOutcome {
  changed: boolean;
  refused: number;
  message: string;
}

export interface MemberFile {
  name: string;
  text: string;
}

/** A save's file: its bytes, or (bytes null) why it was not saved, in Japanese. */
export interface Download {
  bytes: Uint8Array<ArrayBuffer> | null;
  /** The form's, for the file's name; empty for the form the file came in. */
  extension: string;
  refusal: string;
}

/** One bag's, value's or member's change, as the list of changes shows it. */
export interface ChangedValue {
  name: string;
  label: string;
  member: number;
  old: string;
  new: string;
  slot?: { bag: string; slot: number; old: SlotSide; new: SlotSide };
}

export interface SlotSide {
  item: string;
  count: number;
}

/** An area's changes in the short list: each plain value, each member, bag and flag area. */
export interface AreaSummary {
  area: string;
  label: string;
  oldLength: number;
  newLength: number;
  values: ChangedValue[];
  members: { number: number; name: string; count: number; values: ChangedValue[] }[];
  bags: { name: string; label: string; slots: number }[];
  /** A flag area by its name and its label (the window's words: "称号"). */
  flags: { area: string; label: string; set: number; cleared: number; changed: number }[];
  bytes: { runs: number; length: number };
}

/** An area's every change. */
export interface AreaDetail {
  area: string;
  label: string;
  values: ChangedValue[];
  flags: { area: string; label: string; set: number[]; cleared: number[]; changed: number[] }[];
  bytes: { offset: number; old: string; new: string }[];
}

/** What changeSummary, changeDetail, comparisonSummary and comparisonDetail describe. */
export interface Changes<Area> {
  areas: Area[];
  headerChanged: boolean;
  trailerChanged: boolean;
  detailLines: number;
}

export interface TovaruneCore {
  /** JSON text of an OpenSchema. */
  openSchema(): string;
  /** JSON text of a Schema. */
  schema(): string;

  /** A file's bytes opened on an area ("save", "suspend"); a refused file leaves what was open. */
  open(bytes: Uint8Array, area: string): Verdict;
  info(): FileInfo;
  undo(): boolean;
  redo(): boolean;
  /** The open area (its checksum stored) over the other one. */
  copyArea(): boolean;

  /** The member list's names, escaped as the name box shows them. */
  members(): string[];
  /** Shows member index (from 0): the texts of the member form's rows but its actions, in its
   *  order, joined by U+001F (a choice's as its row); null for no such member. */
  showMember(index: number): string | null;
  /** The texts of what the panel shows, as showMember gives them. */
  shownTexts(): string;
  /** A member file's values shown in the panel (stored by storeMember), or why not. */
  importMember(text: string): Verdict;
  /** Member index as the document holds it, as `tovarune-cli export` writes it. */
  exportMember(index: number): MemberFile;
  /** What a number box shows once its edit ends. */
  shownText(field: number, typed: string): string;
  /** "最弱" (false) or "最強" (true): the texts of the status rows they fill. */
  statusLimits(strongest: boolean): FieldText[];
  /** "決定" on member index: the values shown with these edits. */
  storeMember(index: number, edits: FieldEdit[]): StoreOutcome;

  /** The party values' texts, in the schema's order. */
  readParty(): string[];
  storeParty(edits: RowEdit[]): StoreOutcome;
  readBag(bag: number): SlotText[];
  storeBag(bag: number, edits: SlotText[]): StoreOutcome;

  /** JSON text of Changes<AreaSummary>: what saving with these commands ticked (their rows) changes. */
  changeSummary(ticked: number[]): string;
  /** JSON text of Changes<AreaDetail>. */
  changeDetail(ticked: number[]): string;
  /** Why the file cannot be saved in that form ("as-opened" or a FormRecord's name), or "". */
  saveRefusal(form: string): string;
  /** The save: the same result the list of changes showed, in that form. */
  save(ticked: number[], form: string): Download;

  /** A second file for comparison with the open document, which nothing of it changes. */
  compare(bytes: Uint8Array): Verdict;
  /** JSON text of Changes<AreaSummary>: the open document (the old side) against that file. */
  comparisonSummary(): string;
  /** JSON text of Changes<AreaDetail>. */
  comparisonDetail(): string;
  endComparison(): void;

  /** The size of the module's memory, in bytes. */
  memoryBytes(): number;
}

export interface ModuleOptions {
  instantiateWasm(
    imports: WebAssembly.Imports,
    receiveInstance: (instance: WebAssembly.Instance) => void,
  ): object;
}

export default function createTovarune(options: ModuleOptions): Promise<TovaruneCore>;
