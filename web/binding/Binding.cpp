// The page's way into the core: plain JavaScript values in, plain values out, over the one
// edit session of the page. Every rule of the save (offsets, widths, limits, clamping, the
// checksum, the commands) stays in the core; this file only converts.
#include <emscripten/bind.h>
#include <emscripten/heap.h>
#include <emscripten/val.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "JsonText.h"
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

std::string HexOf(const std::vector<unsigned char>& bytes) {
  static const char kDigits[] = "0123456789abcdef";
  std::string text;
  for (unsigned char b : bytes) {
    if (!text.empty()) text += ' ';
    text += kDigits[b >> 4];
    text += kDigits[b & 15];
  }
  return text;
}

void WriteNumbers(CJsonText& json, const char* key, const std::vector<uint32_t>& numbers) {
  json.Key(key).BeginArray();
  for (uint32_t n : numbers) json.Number(n);
  json.EndArray();
}

void WriteSlotSide(CJsonText& json, const char* key, const CSlotSide& side) {
  json.Key(key).BeginObject().Key("item").String(side.item).Key("count").Number(side.count).EndObject();
}

// What the diff says of an area, with each bag slot's items as the bag names them and each
// member's name as the name box shows it.
void WriteAreaChanges(CJsonText& json, const char* areaName, const CAreaDiff& diff, const CSaveData& before,
                      const CSaveData& after) {
  json.BeginObject().Key("area").String(areaName);
  json.Key("oldLength").Number(diff.oldLength).Key("newLength").Number(diff.newLength);
  CBagSlotNamer slots(before, after);
  json.Key("values").BeginArray();
  for (const CValueChange& change : diff.values) {
    json.BeginObject().Key("name").String(change.name).Key("label").String(change.label);
    json.Key("member")
        .Number(change.member)
        .Key("old")
        .String(change.oldText)
        .Key("new")
        .String(change.newText);
    if (const std::optional<CSlotChange> slot = slots.Named(change)) {
      json.Key("slot").BeginObject().Key("bag").String(slot->bag).Key("slot").Number(slot->slot);
      WriteSlotSide(json, "old", slot->before);
      WriteSlotSide(json, "new", slot->after);
      json.EndObject();
    }
    json.EndObject();
  }
  json.EndArray().Key("flags").BeginArray();
  for (const CFlagChange& change : diff.flags) {
    json.BeginObject().Key("area").String(change.area);
    WriteNumbers(json, "set", change.set);
    WriteNumbers(json, "cleared", change.cleared);
    WriteNumbers(json, "changed", change.changed);
    json.EndObject();
  }
  json.EndArray().Key("bytes").BeginArray();
  for (const CByteChange& change : diff.bytes) {
    json.BeginObject().Key("offset").Number(change.offset);
    json.Key("old").String(HexOf(change.oldBytes)).Key("new").String(HexOf(change.newBytes)).EndObject();
  }
  json.EndArray().Key("members").BeginArray();
  for (const CMemberChange& change : diff.members) {
    json.BeginObject().Key("number").Number(change.number);
    json.Key("old")
        .String(EscapeBytes(change.oldName))
        .Key("new")
        .String(EscapeBytes(change.newName))
        .EndObject();
  }
  json.EndArray().EndObject();
}

CSaveData OpenedOn(const CSaveData& doc, SaveArea area) {
  CSaveData other;
  other.Adopt(doc.FileBytes(), area);
  return other;
}

// Before saving: what the file as opened and the file that saving would write differ in, the
// open area first, then the other area (an area copy writes there), then the frame. One JSON
// text: a thousand changed slots cross as one string.
std::string ChangesBeforeSaving(const val& tickedNames) {
  const CEditHistory& session = Session();
  CJsonText json;
  json.BeginObject().Key("areas").BeginArray();
  if (!session.IsOpen()) return json.EndArray().EndObject().Text();
  const CSaveData& opened = session.Opened();
  const CSaveData saved = SavedForm(session.Document(), StringsOf(tickedNames));
  WriteAreaChanges(json, NameOf(session.Area()), DiffAreas(opened, saved), opened, saved);
  const SaveArea other = OtherArea(session.Area());
  const CSaveData otherOpened = OpenedOn(opened, other);
  const CSaveData otherSaved = OpenedOn(saved, other);
  WriteAreaChanges(json, NameOf(other), DiffAreas(otherOpened, otherSaved), otherOpened, otherSaved);
  json.EndArray();
  const CFramingDiff framing = DiffFraming(opened, saved);
  json.Key("headerChanged").Bool(framing.headersDiffer).Key("trailerChanged").Bool(framing.trailersDiffer);
  return json.EndObject().Text();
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
