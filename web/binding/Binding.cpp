// The page's way into the core: plain JavaScript values in, plain values out, over the one
// edit session of the page. Every rule of the save (offsets, widths, limits, clamping, the
// checksum, the commands) stays in the core; this file only converts.
#include <emscripten/bind.h>
#include <emscripten/heap.h>
#include <emscripten/val.h>

#include <cstdint>
#include <string>
#include <vector>

#include "ChangeList.h"
#include "PageSession.h"
#include "PageValues.h"
#include "fields/SaveDiff.h"
#include "framework/HexText.h"
#include "savedata/SaveContainer.h"
#include "savedata/SaveData.h"
#include "savedata/SaveMap.h"

using emscripten::val;

namespace {

CEditHistory& Session() { return PageSession(); }

SaveArea AreaNamed(const std::string& name) {
  const COpenArea* area = OpenAreaNamed(name);
  return area != nullptr ? area->area : SaveArea::kSave1;
}

// The file the document writes (the image put back into its container), as a copy the page
// keeps: a view into the module's memory dies when the memory grows.
val BytesOf(const CSaveData& doc) {
  if (!doc.IsLoaded()) return val::global("Uint8Array").new_(0);
  const std::vector<unsigned char> file = doc.FileBytes();
  val view{emscripten::typed_memory_view(file.size(), file.data())};
  return val::global("Uint8Array").new_(view);
}

std::vector<std::string> StringsOf(const val& list) {
  std::vector<std::string> texts;
  const unsigned length = list["length"].as<unsigned>();
  for (unsigned i = 0; i < length; ++i) texts.push_back(list[i].as<std::string>());
  return texts;
}

// Whether the open area ends beyond the game data the file holds: the window opens such a
// file all the same, reading what is missing as 0 and writing nothing there.
bool CutShort(const CSaveData& doc) {
  return doc.Container().DataLength() <
         static_cast<uint64_t>(static_cast<uint32_t>(doc.AreaBase())) + savemap::kAreaLength;
}

// The verdict on a file: "opened", or why it was refused ("too-large", "no-game-data"); a
// refused file leaves what was open. A file over the limit is refused before its bytes are
// copied into the module's memory.
std::string Open(const val& bytes, const std::string& area) {
  if (bytes["length"].as<double>() > kLargestSaveFile) return "too-large";
  if (!Session().Open(emscripten::convertJSArrayToNumberVector<unsigned char>(bytes), AreaNamed(area)))
    return "no-game-data";
  return "opened";
}

val Info() {
  const CEditHistory& session = Session();
  const CSaveData& doc = session.Document();
  val info = val::object();
  info.set("loaded", doc.IsLoaded());
  if (!doc.IsLoaded()) return info;
  info.set("area", std::string(OpenAreaOf(session.Area()).name));
  info.set("areaLabel", std::string(OpenAreaOf(session.Area()).label));
  info.set("size", doc.FileSize());
  info.set("headerOffset", doc.HeaderOffset());
  info.set("areaBase", doc.AreaBase());
  info.set("container", std::string(NameOf(doc.Container().Kind()).name));
  info.set("dataLength", doc.Container().DataLength());
  info.set("trailerLength", doc.Container().TrailerLength());
  info.set("cutShort", CutShort(doc));
  info.set("storedChecksum", ChecksumHex(doc.ReadField(savemap::field::kChecksum)));
  info.set("computedChecksum", ChecksumHex(doc.ComputeChecksum()));
  info.set("checksumFits", doc.ChecksumRangeFits());
  info.set("canUndo", session.CanUndo());
  info.set("canRedo", session.CanRedo());
  info.set("unsaved", session.HasUnsavedEdits());
  return info;
}

// What the save writes: the ticked commands run on the document, then the checksum, as the
// window's save does; the result becomes the document (an undo step of its own).
CSaveData SavedForm(const CSaveData& doc, const std::vector<std::string>& ticked) {
  CSaveData saved = doc;
  RunCommandsNamed(saved, ticked);
  saved.StoreChecksum();
  return saved;
}

val Save(const val& tickedNames) {
  CEditHistory& session = Session();
  if (!session.IsOpen()) return BytesOf(session.Document());
  const std::vector<std::string> ticked = StringsOf(tickedNames);
  session.Edit([&](CSaveData& doc) { doc = SavedForm(doc, ticked); });
  session.MarkSaved();
  return BytesOf(session.Document());
}

// "Copying the whole area": the open area, checksum stored first, onto the other one.
bool CopyArea() {
  const SaveArea target = OpenAreaOf(Session().Area()).other;
  return Session().Edit([&](CSaveData& doc) { doc.CopyArea(target); });
}

CSaveData OpenedOn(const CSaveData& doc, SaveArea area) {
  CSaveData other;
  other.Adopt(doc.FileBytes(), area);
  return other;
}

// Before saving: what the file as opened and the file that saving would write differ in, the
// open area first, then the other area (an area copy writes there), then the frame; written by
// `text` (the list's summary, or its every change).
std::string ChangesBeforeSaving(const val& tickedNames, std::string (*text)(const CChangesBeforeSaving&)) {
  const CEditHistory& session = Session();
  if (!session.IsOpen()) return text(CChangesBeforeSaving{});
  const CSaveData& opened = session.Opened();
  const CSaveData saved = SavedForm(session.Document(), StringsOf(tickedNames));
  const SaveArea other = OpenAreaOf(session.Area()).other;
  const CSaveData otherOpened = OpenedOn(opened, other);
  const CSaveData otherSaved = OpenedOn(saved, other);
  CChangesBeforeSaving changes{{}, DiffFraming(opened, saved)};
  changes.areas.push_back({OpenAreaOf(session.Area()), opened, saved, DiffAreas(opened, saved)});
  changes.areas.push_back({OpenAreaOf(other), otherOpened, otherSaved, DiffAreas(otherOpened, otherSaved)});
  return text(changes);
}

std::string ChangeSummary(const val& tickedNames) { return ChangesBeforeSaving(tickedNames, SummaryText); }
std::string ChangeDetail(const val& tickedNames) { return ChangesBeforeSaving(tickedNames, DetailText); }

// The two areas a file is opened on, for the page's choice: name and label.
val Areas() {
  val list = val::array();
  for (const COpenArea& area : kOpenAreas) {
    val entry = val::object();
    entry.set("name", std::string(area.name));
    entry.set("label", std::string(area.label));
    list.call<void>("push", entry);
  }
  return list;
}

bool Undo() { return Session().Undo(); }
bool Redo() { return Session().Redo(); }
val CurrentBytes() { return BytesOf(Session().Document()); }

// The bytes of the module's memory: it grows with what the core holds and is never given
// back, so this is the page's memory figure.
double MemoryBytes() { return static_cast<double>(emscripten_get_heap_size()); }

}  // namespace

CEditHistory& PageSession() {
  static CEditHistory session;
  return session;
}

EMSCRIPTEN_BINDINGS(tovarune) {
  emscripten::function("areas", &Areas);
  emscripten::function("open", &Open);
  emscripten::function("info", &Info);
  emscripten::function("bytes", &CurrentBytes);
  emscripten::function("save", &Save);
  emscripten::function("copyArea", &CopyArea);
  emscripten::function("changeSummary", &ChangeSummary);
  emscripten::function("changeDetail", &ChangeDetail);
  emscripten::function("undo", &Undo);
  emscripten::function("redo", &Redo);
  emscripten::function("memoryBytes", &MemoryBytes);
  emscripten::constant("largestSaveFile", kLargestSaveFile);
  BindPageValues();
}
