// The page's way into the core: plain JavaScript values in, plain values out, over the one
// edit session of the page. Every rule of the save (offsets, widths, limits, clamping, the
// checksum, the commands) stays in the core; this file only converts.
#include <emscripten/bind.h>
#include <emscripten/heap.h>
#include <emscripten/val.h>

#include <cstdint>
#include <string>
#include <vector>

#include "PageSession.h"
#include "PageValues.h"
#include "fields/EscapedText.h"
#include "fields/SaveDiff.h"
#include "savedata/SaveContainer.h"
#include "savedata/SaveData.h"
#include "savedata/SaveMap.h"

using emscripten::val;

namespace {

CEditHistory& Session() { return PageSession(); }

struct CAreaName {
  const char* name;
  SaveArea area;
};
constexpr CAreaName kAreaNames[] = {{"save", SaveArea::kSave1}, {"suspend", SaveArea::kSuspend}};

SaveArea AreaNamed(const std::string& name) {
  for (const CAreaName& entry : kAreaNames)
    if (name == entry.name) return entry.area;
  return SaveArea::kSave1;
}

const char* NameOf(SaveArea area) {
  for (const CAreaName& entry : kAreaNames)
    if (entry.area == area) return entry.name;
  return "save";
}

SaveArea OtherArea(SaveArea area) {
  return area == SaveArea::kSuspend ? SaveArea::kSave1 : SaveArea::kSuspend;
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
  info.set("area", std::string(NameOf(session.Area())));
  info.set("size", doc.FileSize());
  info.set("headerOffset", doc.HeaderOffset());
  info.set("areaBase", doc.AreaBase());
  info.set("container", std::string(::NameOf(doc.Container().Kind()).name));
  info.set("dataLength", doc.Container().DataLength());
  info.set("trailerLength", doc.Container().TrailerLength());
  info.set("cutShort", CutShort(doc));
  info.set("storedChecksum", doc.ReadField(savemap::field::kChecksum));
  info.set("computedChecksum", doc.ComputeChecksum());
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
  const SaveArea target = OtherArea(Session().Area());
  return Session().Edit([&](CSaveData& doc) { doc.CopyArea(target); });
}

val HexOf(const std::vector<unsigned char>& bytes) {
  static const char kDigits[] = "0123456789abcdef";
  std::string text;
  for (unsigned char b : bytes) {
    if (!text.empty()) text += ' ';
    text += kDigits[b >> 4];
    text += kDigits[b & 15];
  }
  return val(text);
}

val NumbersOf(const std::vector<uint32_t>& numbers) {
  val list = val::array();
  for (uint32_t n : numbers) list.call<void>("push", n);
  return list;
}

// What the diff says of an area, with each bag slot's items as the bag names them and each
// member's name as the name box shows it.
val AreaChanges(const char* areaName, const CAreaDiff& diff, const CSaveData& before, const CSaveData& after) {
  val result = val::object();
  result.set("area", std::string(areaName));
  result.set("oldLength", diff.oldLength);
  result.set("newLength", diff.newLength);
  val values = val::array();
  for (const CValueChange& change : diff.values) {
    val entry = val::object();
    entry.set("name", change.name);
    entry.set("label", change.label);
    entry.set("member", change.member);
    entry.set("old", change.oldText);
    entry.set("new", change.newText);
    const val slot = BagSlotChange(before, after, change.name);
    if (!slot.isNull()) entry.set("slot", slot);
    values.call<void>("push", entry);
  }
  result.set("values", values);
  val flags = val::array();
  for (const CFlagChange& change : diff.flags) {
    val entry = val::object();
    entry.set("area", std::string(change.area));
    entry.set("set", NumbersOf(change.set));
    entry.set("cleared", NumbersOf(change.cleared));
    entry.set("changed", NumbersOf(change.changed));
    flags.call<void>("push", entry);
  }
  result.set("flags", flags);
  val bytes = val::array();
  for (const CByteChange& change : diff.bytes) {
    val entry = val::object();
    entry.set("offset", change.offset);
    entry.set("old", HexOf(change.oldBytes));
    entry.set("new", HexOf(change.newBytes));
    bytes.call<void>("push", entry);
  }
  result.set("bytes", bytes);
  val members = val::array();
  for (const CMemberChange& change : diff.members) {
    val entry = val::object();
    entry.set("number", change.number);
    entry.set("old", EscapeBytes(change.oldName));
    entry.set("new", EscapeBytes(change.newName));
    members.call<void>("push", entry);
  }
  result.set("members", members);
  return result;
}

CSaveData OpenedOn(const CSaveData& doc, SaveArea area) {
  CSaveData other;
  other.Adopt(doc.FileBytes(), area);
  return other;
}

// Before saving: what the file as opened and the file that saving would write differ in, the
// open area first, then the other area (an area copy writes there), then the frame.
val ChangesBeforeSaving(const val& tickedNames) {
  const CEditHistory& session = Session();
  val result = val::object();
  val areas = val::array();
  if (!session.IsOpen()) {
    result.set("areas", areas);
    return result;
  }
  const CSaveData& opened = session.Opened();
  const CSaveData saved = SavedForm(session.Document(), StringsOf(tickedNames));
  areas.call<void>("push", AreaChanges(NameOf(session.Area()), DiffAreas(opened, saved), opened, saved));
  const SaveArea other = OtherArea(session.Area());
  const CSaveData otherOpened = OpenedOn(opened, other);
  const CSaveData otherSaved = OpenedOn(saved, other);
  areas.call<void>("push", AreaChanges(NameOf(other), DiffAreas(otherOpened, otherSaved), otherOpened, otherSaved));
  result.set("areas", areas);
  const CFramingDiff framing = DiffFraming(opened, saved);
  result.set("headerChanged", framing.headersDiffer);
  result.set("trailerChanged", framing.trailersDiffer);
  return result;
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
  emscripten::function("open", &Open);
  emscripten::function("info", &Info);
  emscripten::function("bytes", &CurrentBytes);
  emscripten::function("save", &Save);
  emscripten::function("copyArea", &CopyArea);
  emscripten::function("changesBeforeSaving", &ChangesBeforeSaving);
  emscripten::function("undo", &Undo);
  emscripten::function("redo", &Redo);
  emscripten::function("memoryBytes", &MemoryBytes);
  emscripten::constant("largestSaveFile", kLargestSaveFile);
  BindPageValues();
}
