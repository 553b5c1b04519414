// The page's way into the core: plain records in and out (embind value objects, or one JSON text
// where a record holds lists), over the one session of the page. Every rule of the save
// (offsets, widths, limits, clamping, the checksum, the commands, the forms) stays in the core;
// this file only converts. What it offers is declared in tovarune.d.ts.
#include <emscripten/bind.h>
#include <emscripten/heap.h>
#include <emscripten/val.h>

#include <cstdint>
#include <string>
#include <vector>

#include "ChangeList.h"
#include "PageRecords.h"
#include "PageSession.h"
#include "PageValues.h"
#include "framework/HexText.h"
#include "framework/Reasons.h"
#include "savedata/SaveContainer.h"
#include "savedata/SaveData.h"
#include "savedata/SaveMap.h"

using emscripten::val;

namespace {

CPageSession& Session() { return PageSession(); }
CEditHistory& History() { return PageSession().history; }

SaveArea AreaNamed(const std::string& name) {
  const COpenArea* area = OpenAreaNamed(name);
  return area != nullptr ? area->area : SaveArea::kSave1;
}

// Bytes as a copy the page keeps: a view into the module's memory dies when the memory grows.
val BytesOf(const std::vector<unsigned char>& bytes) {
  val view{emscripten::typed_memory_view(bytes.size(), bytes.data())};
  return val::global("Uint8Array").new_(view);
}

std::vector<unsigned char> BytesFrom(const val& bytes) {
  return emscripten::convertJSArrayToNumberVector<unsigned char>(bytes);
}

std::vector<uint32_t> RowsFrom(const val& rows) {
  return emscripten::convertJSArrayToNumberVector<uint32_t>(rows);
}

// Whether the open area ends beyond the game data the file holds: the window opens such a
// file all the same, reading what is missing as 0 and writing nothing there.
bool CutShort(const CSaveData& doc) {
  return doc.Container().DataLength() <
         static_cast<uint64_t>(static_cast<uint32_t>(doc.AreaBase())) + savemap::kAreaLength;
}

std::string TooLarge() {
  return Worded(reason::kTooLarge, Language::kJapanese, {std::to_string(kLargestSaveFile / (1024 * 1024))});
}

// A file over the limit is refused before its bytes are copied into the module's memory; a
// refused file leaves what was open.
CVerdict Open(const val& bytes, const std::string& area) {
  if (bytes["length"].as<double>() > kLargestSaveFile) return {false, TooLarge()};
  CSaveData opened;
  if (!opened.Adopt(BytesFrom(bytes), AreaNamed(area)))
    return {false, opened.Container().RefusalText(Language::kJapanese)};
  History().Open(std::move(opened), AreaNamed(area));
  return {true, ""};
}

struct CFileInfo {
  bool loaded = false;
  std::string area;
  std::string areaLabel;
  uint32_t size = 0;
  int32_t headerOffset = 0;
  int32_t areaBase = 0;
  std::string container;       // the core's ASCII name: "dsv"
  std::string containerLabel;  // what it is, in Japanese, with a short file or a trailer named
  uint32_t dataLength = 0;
  uint32_t trailerLength = 0;
  bool cutShort = false;
  std::string storedChecksum;
  std::string computedChecksum;
  bool checksumFits = false;
  bool canUndo = false;
  bool canRedo = false;
  bool unsaved = false;
};

CFileInfo Info() {
  const CEditHistory& history = History();
  const CSaveData& doc = history.Document();
  CFileInfo info;
  info.loaded = doc.IsLoaded();
  if (!info.loaded) return info;
  info.area = OpenAreaOf(history.Area()).name;
  info.areaLabel = OpenAreaOf(history.Area()).label;
  info.size = doc.FileSize();
  info.headerOffset = doc.HeaderOffset();
  info.areaBase = doc.AreaBase();
  info.container = NameOf(doc.Container().Kind()).name;
  info.containerLabel = doc.Container().Description(Language::kJapanese);
  info.dataLength = doc.Container().DataLength();
  info.trailerLength = doc.Container().TrailerLength();
  info.cutShort = CutShort(doc);
  info.storedChecksum = ChecksumHex(doc.ReadField(savemap::field::kChecksum));
  info.computedChecksum = ChecksumHex(doc.ComputeChecksum());
  info.checksumFits = doc.ChecksumRangeFits();
  info.canUndo = history.CanUndo();
  info.canRedo = history.CanRedo();
  info.unsaved = history.HasUnsavedEdits();
  return info;
}

// The file a save writes, in the form chosen ("as-opened" or a name of kEmulatorForms).
struct CDownload {
  val bytes = val::null();
  std::string extension;  // the form's, for the file's name; empty for the form it came in
  std::string refusal;    // why nothing was saved, in Japanese
};

const CEmulatorFormName* FormNamed(const std::string& name) { return EmulatorFormNamed(name); }

// Why the file cannot be saved in that form, before anything is shown or run.
std::string SaveRefusal(const std::string& form) { return Session().plan.Refusal(FormNamed(form)); }

CDownload Save(const val& ticked, const std::string& form) {
  const CEmulatorFormName* chosen = FormNamed(form);
  const CSavedFile file = Session().plan.Save(RowsFrom(ticked), chosen);
  CDownload download;
  download.refusal = file.refusal;
  if (file.refusal.empty()) download.bytes = BytesOf(file.bytes);
  if (chosen != nullptr) download.extension = chosen->extension;
  return download;
}

// "Copying the whole area": the open area, checksum stored first, onto the other one.
bool CopyArea() {
  const SaveArea target = OpenAreaOf(History().Area()).other;
  return History().Edit([&](CSaveData& doc) { doc.CopyArea(target); });
}

// Before saving: what the file as opened and the file the save writes differ in.
std::string ChangesBeforeSaving(const val& ticked, std::string (*text)(const CChangesBeforeSaving&)) {
  const CEditHistory& history = History();
  const CSaveData& saved = Session().plan.Saved(RowsFrom(ticked));
  return ChangesBetween(history.Opened(), saved, history.Area(), text);
}

std::string ChangeSummary(const val& ticked) { return ChangesBeforeSaving(ticked, SummaryText); }
std::string ChangeDetail(const val& ticked) { return ChangesBeforeSaving(ticked, DetailText); }

// A second file for comparison: what differs from the open document (the old side) to it.
CVerdict Compare(const val& bytes) {
  if (bytes["length"].as<double>() > kLargestSaveFile) return {false, TooLarge()};
  const std::string refusal = Session().compared.Take(BytesFrom(bytes));
  return {refusal.empty(), refusal};
}

std::string Comparison(std::string (*text)(const CChangesBeforeSaving&)) {
  CPageSession& session = Session();
  if (!session.compared.IsTaken() || !session.history.IsOpen()) return text(CChangesBeforeSaving{});
  const SaveArea area = session.history.Area();
  return ChangesBetween(session.history.Document(), session.compared.OpenedOn(area), area, text);
}

std::string ComparisonSummary() { return Comparison(SummaryText); }
std::string ComparisonDetail() { return Comparison(DetailText); }
void EndComparison() { Session().compared.Drop(); }

bool Undo() { return History().Undo(); }
bool Redo() { return History().Redo(); }

// The bytes of the module's memory: it grows with what the core holds and is never given
// back, so this is the page's memory figure.
double MemoryBytes() { return static_cast<double>(emscripten_get_heap_size()); }

}  // namespace

CPageSession& PageSession() {
  static CPageSession session;
  return session;
}

EMSCRIPTEN_BINDINGS(tovarune) {
  emscripten::value_object<CVerdict>("Verdict")
      .field("done", &CVerdict::done)
      .field("reason", &CVerdict::reason);
  emscripten::value_object<CFileInfo>("FileInfo")
      .field("loaded", &CFileInfo::loaded)
      .field("area", &CFileInfo::area)
      .field("areaLabel", &CFileInfo::areaLabel)
      .field("size", &CFileInfo::size)
      .field("headerOffset", &CFileInfo::headerOffset)
      .field("areaBase", &CFileInfo::areaBase)
      .field("container", &CFileInfo::container)
      .field("containerLabel", &CFileInfo::containerLabel)
      .field("dataLength", &CFileInfo::dataLength)
      .field("trailerLength", &CFileInfo::trailerLength)
      .field("cutShort", &CFileInfo::cutShort)
      .field("storedChecksum", &CFileInfo::storedChecksum)
      .field("computedChecksum", &CFileInfo::computedChecksum)
      .field("checksumFits", &CFileInfo::checksumFits)
      .field("canUndo", &CFileInfo::canUndo)
      .field("canRedo", &CFileInfo::canRedo)
      .field("unsaved", &CFileInfo::unsaved);
  emscripten::value_object<CDownload>("Download")
      .field("bytes", &CDownload::bytes)
      .field("extension", &CDownload::extension)
      .field("refusal", &CDownload::refusal);
  emscripten::function("open", &Open);
  emscripten::function("info", &Info);
  emscripten::function("saveRefusal", &SaveRefusal);
  emscripten::function("save", &Save);
  emscripten::function("copyArea", &CopyArea);
  emscripten::function("changeSummary", &ChangeSummary);
  emscripten::function("changeDetail", &ChangeDetail);
  emscripten::function("compare", &Compare);
  emscripten::function("comparisonSummary", &ComparisonSummary);
  emscripten::function("comparisonDetail", &ComparisonDetail);
  emscripten::function("endComparison", &EndComparison);
  emscripten::function("undo", &Undo);
  emscripten::function("redo", &Redo);
  emscripten::function("memoryBytes", &MemoryBytes);
  BindPageValues();
}
