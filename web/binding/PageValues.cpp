#include "PageValues.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "JsonText.h"
#include "MemberFile.h"
#include "PageRecords.h"
#include "PageSession.h"
#include "bulk/Bags.h"
#include "bulk/CommandTable.h"
#include "character/MemberModel.h"
#include "character/PanelLabels.h"
#include "character/StatusRows.h"
#include "fields/Catalogue.h"
#include "fields/EscapedText.h"
#include "framework/Reasons.h"
#include "party/InputInfo.h"
#include "savedata/SaveContainer.h"
#include "savedata/SaveData.h"

using emscripten::val;

namespace {

using fields::CMemberField;
using fields::CValueInfo;
using fields::Kind;
using fields::MemberEditor;

const char* KindName(Kind kind) {
  switch (kind) {
    case Kind::kNumber:
      return "number";
    case Kind::kChoice:
      return "choice";
    case Kind::kFlag:
      return "flag";
    case Kind::kName:
      return "text";
    case Kind::kCommand:
      return "command";
    case Kind::kAction:
      return "action";
    case Kind::kBagSlot:
      return "bag-slot";
  }
  return "";
}

// Which box of the page's character panel shows a member value.
const char* GroupOf(MemberEditor editor) {
  switch (editor) {
    case MemberEditor::kName:
    case MemberEditor::kJob:
    case MemberEditor::kSex:
      return "identity";
    case MemberEditor::kBlock:
    case MemberEditor::kStatusLimits:
      return "action";
    case MemberEditor::kStatusRow:
      return "status";
    case MemberEditor::kSkill:
      return "skills";
    case MemberEditor::kEquipment:
      return "equipment";
    case MemberEditor::kBody:
    case MemberEditor::kAppearance:
      return "appearance";
  }
  return "";
}

CPageSession& Session() { return PageSession(); }
const CSaveData& Document() { return PageSession().history.Document(); }

void WriteLabels(CJsonText& json, const std::vector<fields::COption>& options) {
  json.Key("options").BeginArray();
  for (const fields::COption& option : options) json.String(option.label);
  json.EndArray();
}

void WriteLimits(CJsonText& json, Kind kind, uint32_t minimum, uint32_t maximum) {
  if (kind == Kind::kNumber) json.Key("min").Number(minimum).Key("max").Number(maximum);
}

// The character panel's captions, by the names the page's elements ask for.
void WriteCaptions(CJsonText& json) {
  const std::pair<const char*, const char*> captions[] = {
      {"member-group", panellabel::kMemberGroup},
      {"equipment-group", panellabel::kEquipmentGroup},
      {"appearance-group", panellabel::kAppearanceGroup},
      {"block", panellabel::kBlock},
      {"block-strongest", panellabel::kBlockStrongest},
      {"block-normal", panellabel::kBlockNormal},
      {"weakest", panellabel::kWeakest},
      {"strongest", panellabel::kStrongest},
  };
  json.Key("captions").BeginObject();
  for (const auto& [name, caption] : captions) json.Key(name).String(caption);
  json.EndObject();
}

// The member form, a row per value of MemberFields() by its place there (`field`, which the
// page's edits name), the actions included.
void WriteMemberRows(CJsonText& json) {
  json.Key("member").BeginArray();
  const std::vector<CMemberField>& rows = fields::MemberFields();
  for (size_t index = 0; index < rows.size(); ++index) {
    const CMemberField& field = rows[index];
    json.BeginObject().Key("field").Number(index).Key("name").String(field.key).Key("label").String(
        field.label);
    json.Key("kind").String(KindName(field.kind)).Key("group").String(GroupOf(field.editor));
    WriteLimits(json, field.kind, field.minimum, field.maximum);
    if (!field.options.empty()) WriteLabels(json, field.options);
    json.EndObject();
  }
  json.EndArray();
}

// A list of values that no member holds (party values, commands), by their row of their table.
void WriteValueRows(CJsonText& json, const char* key, const std::vector<CValueInfo>& values) {
  json.Key(key).BeginArray();
  for (const CValueInfo& value : values) {
    json.BeginObject()
        .Key("row")
        .Number(value.index)
        .Key("name")
        .String(value.name)
        .Key("label")
        .String(value.label);
    json.Key("kind").String(KindName(value.kind));
    WriteLimits(json, value.kind, value.minimum, value.maximum);
    if (!value.unit.empty()) json.Key("unit").String(value.unit);
    json.EndObject();
  }
  json.EndArray();
}

std::vector<CValueInfo> PartyValues() {
  std::vector<CValueInfo> values;
  for (size_t row = 0; row < kInputInfoCount; ++row) values.push_back(fields::PartyValueAt(row));
  return values;
}

std::vector<CValueInfo> CommandValues() {
  std::vector<CValueInfo> values;
  for (const CValueInfo& value : fields::ListValues(CSaveData()))
    if (value.group == fields::Group::kCommand) values.push_back(value);
  return values;
}

void WriteBags(CJsonText& json) {
  json.Key("bags").BeginArray();
  for (size_t row = 0; row < kBagCount; ++row) {
    const CValueInfo slot = fields::BagSlotAt(row, 0);
    json.BeginObject()
        .Key("bag")
        .Number(row)
        .Key("name")
        .String(kBags[row].name)
        .Key("label")
        .String(slot.label);
    json.Key("slots").Number(kBags[row].slots).Key("items").BeginArray();
    for (const fields::COption& item : *slot.options) json.String(item.label);
    json.EndArray().EndObject();
  }
  json.EndArray();
}

// What the open controls and the file's first check need, as one text, read as the page starts:
// the two areas, the forms a save may take and the largest file taken.
std::string OpenSchema() {
  CJsonText json;
  json.BeginObject().Key("areas").BeginArray();
  for (const COpenArea& area : kOpenAreas)
    json.BeginObject().Key("name").String(area.name).Key("label").String(area.label).EndObject();
  json.EndArray().Key("forms").BeginArray();
  for (const CEmulatorFormName& form : kEmulatorForms) {
    json.BeginObject().Key("name").String(form.name).Key("extension").String(form.extension);
    json.Key("label").String(form.description.japanese).EndObject();
  }
  json.EndArray();
  json.Key("largestSaveFile").Number(kLargestSaveFile);
  json.Key("tooLarge")
      .String(
          Worded(reason::kTooLarge, Language::kJapanese, {std::to_string(kLargestSaveFile / (1024 * 1024))}));
  return json.EndObject().Text();
}

// Everything the panels are made from, once, as one text: the captions, the member form, the
// party values, the commands and the bags. Read when the panels are made, after the open
// controls are on the screen.
std::string Schema() {
  CJsonText json;
  json.BeginObject();
  WriteCaptions(json);
  WriteMemberRows(json);
  WriteValueRows(json, "party", PartyValues());
  WriteValueRows(json, "commands", CommandValues());
  WriteBags(json);
  return json.EndObject().Text();
}

val Members() {
  val list = val::array();
  // As the name box shows a name: bytes that are not UTF-8 as \xNN.
  for (const CListedMember& member : Session().shown.Members())
    list.call<void>("push", EscapeBytes(member.name));
  return list;
}

// The values shown, as one text: a text per row of the member form but its actions, in its
// order, separated by kValueSeparator (choices as rows). One string crosses into the page
// instead of a property per value, which is most of the cost of showing a member.
constexpr char kValueSeparator = '\x1f';

std::string ShownTexts() {
  std::string joined;
  bool first = true;
  for (std::string text : Session().shown.Texts()) {
    if (!first) joined += kValueSeparator;
    first = false;
    // A text never holds the separator in a real save; should one, it shows as a replacement
    // mark rather than shifting every later value.
    for (size_t at = text.find(kValueSeparator); at != std::string::npos; at = text.find(kValueSeparator, at))
      text.replace(at, 1, "\xEF\xBF\xBD");
    joined += text;
  }
  return joined;
}

// Selecting (or pasting) member index, from 0: what the panel then shows; null for no member.
val ShowMember(int index) { return Session().shown.Show(index) ? val(ShownTexts()) : val::null(); }

// "読み込み": a member file's values shown in the panel, stored by "決定" as import stores them;
// a text that is no member file is refused with the reason and nothing shown changes.
CVerdict ImportMember(const std::string& text) {
  try {
    Session().shown.ShowValues(MemberFromJson(text));
  } catch (const CMemberFileError& error) {
    return {false, error.Text(Language::kJapanese)};
  }
  return {true, ""};
}

// "書き出し": member index (from 0) as the document holds it, as export writes it.
struct CMemberFile {
  std::string name;
  std::string text;
};

CMemberFile ExportMember(int index) {
  const std::vector<CListedMember>& members = Session().shown.Members();
  if (index < 0 || static_cast<size_t>(index) >= members.size()) return {};
  const CStatus& entry = members[static_cast<size_t>(index)].entry;
  const CMemberValues values = ReadMember(Document(), entry);
  return {MemberFileName(values), MemberJson(Document(), entry, values)};
}

// The text a status row shows once its edit ends, as the panel's list clamps it; a body box
// the same by its number entry.
std::string ShownText(uint32_t index, const std::string& typed) {
  if (index >= fields::MemberFields().size()) return typed;
  const CMemberField& field = fields::MemberFields()[index];
  if (field.editor == MemberEditor::kStatusRow) return ShownAfterEdit(kStatusRows[field.index], typed);
  if (field.editor == MemberEditor::kBody) {
    CMemberValues values;
    SetBodyText(values, field.index, typed.c_str());
    return std::to_string(values.body[field.index]);
  }
  return typed;
}

// A row of the member form and its text.
struct CFieldText {
  uint32_t field = 0;
  std::string text;
};

// "最弱" / "最強": the texts the status rows then show.
val StatusLimits(bool strongest) {
  CMemberValues values;
  SetStatusLimits(values, strongest);
  val list = val::array();
  const std::vector<CMemberField>& rows = fields::MemberFields();
  for (size_t index = 0; index < rows.size(); ++index)
    if (rows[index].editor == MemberEditor::kStatusRow && kStatusRows[rows[index].index].minMaxFlag != 0)
      list.call<void>(
          "push", CFieldText{static_cast<uint32_t>(index), std::to_string(values.status[rows[index].index])});
  return list;
}

template <typename Edit>
std::vector<Edit> EditsFrom(const val& list) {
  std::vector<Edit> edits;
  const unsigned length = list["length"].as<unsigned>();
  edits.reserve(length);
  for (unsigned i = 0; i < length; ++i) edits.push_back(list[i].as<Edit>());
  return edits;
}

// "決定" on member index (from 0): the values shown with the edits made on screen, stored as
// the window's "決定" stores every editor of the panel.
CStoreOutcome DecideMember(int index, const val& edits) {
  return Session().shown.Decide(index, EditsFrom<CFieldEdit>(edits));
}

// What the catalogue's edit session makes of typed values by record, all or (when one is
// refused) none.
template <typename Edit, typename ValueOf, typename TypedOf>
CStoreOutcome StoreEdits(const std::vector<Edit>& edits, ValueOf valueOf, TypedOf typedOf) {
  CStoreOutcome outcome;
  fields::CEditSession session(Document());
  for (size_t i = 0; i < edits.size(); ++i) {
    try {
      session.Set(valueOf(edits[i]), typedOf(edits[i]));
    } catch (const fields::CFieldError& error) {
      outcome.refused = static_cast<int32_t>(i);
      outcome.message = error.what();
      return outcome;
    }
  }
  outcome.changed = Session().history.Edit([&](CSaveData& doc) { session.Apply(doc); });
  return outcome;
}

// A party value typed: its row of the party values.
struct CRowEdit {
  uint32_t row = 0;
  std::string text;
};

val ReadParty() {
  val list = val::array();
  fields::CValueReader reader(Document());
  for (size_t row = 0; row < kInputInfoCount; ++row)
    list.call<void>("push", reader.Text(fields::PartyValueAt(row)));
  return list;
}

CStoreOutcome StoreParty(const val& edits) {
  const std::vector<CRowEdit> rows = EditsFrom<CRowEdit>(edits);
  for (const CRowEdit& edit : rows)
    if (edit.row >= kInputInfoCount) return {};
  return StoreEdits(
      rows, [](const CRowEdit& edit) { return fields::PartyValueAt(edit.row); },
      [](const CRowEdit& edit) { return edit.text; });
}

// A slot of a bag as the page shows it: the item as the bag lists it ("" for an empty slot, the
// id for one the bag does not list) and the count; and as typed back.
struct CSlotText {
  uint32_t slot = 0;
  std::string item;
  std::string count;
};

// A slot's item as the bag lists it: "" for an empty slot, the id for one it does not list.
std::string ItemText(const std::vector<fields::COption>& items, uint16_t id) {
  if (id == savemap::kNoItem) return "";
  for (const fields::COption& option : items)
    if (option.number == id) return option.label;
  return std::to_string(id);
}

val ReadBag(uint32_t row) {
  val list = val::array();
  if (row >= kBagCount) return list;
  const CBagRecord& bag = kBags[row];
  const std::vector<fields::COption>& items = *fields::BagSlotAt(row, 0).options;
  for (uint32_t slot = 0; slot < bag.slots; ++slot) {
    const CBagSlot value = ReadBagSlot(Document(), bag, slot);
    list.call<void>("push", CSlotText{slot, ItemText(items, value.id), std::to_string(value.count)});
  }
  return list;
}

// The slots changed, each an item by name or id ("" empties it) and a count, as a bag slot's
// "決定" takes them.
CStoreOutcome StoreBag(uint32_t row, const val& edits) {
  if (row >= kBagCount) return {};
  const std::vector<CSlotText> slots = EditsFrom<CSlotText>(edits);
  for (const CSlotText& edit : slots)
    if (edit.slot >= kBags[row].slots) return {};
  return StoreEdits(
      slots, [row](const CSlotText& edit) { return fields::BagSlotAt(row, edit.slot); },
      [](const CSlotText& edit) {
        return edit.item.empty() ? std::string("none") : edit.item + ":" + edit.count;
      });
}

}  // namespace

std::optional<CBagPlace> BagPlaceOf(const CValueChange& change) {
  if (change.member != 0 || change.bytes.size() != 2) return std::nullopt;
  const uint32_t first = change.bytes.begin()->offset;
  for (size_t row = 0; row < kBagCount; ++row) {
    const CBagRecord& bag = kBags[row];
    if (first < bag.idArray || first >= bag.idArray + savemap::kItemIdWidth * bag.slots) continue;
    const uint32_t slot = (first - bag.idArray) / savemap::kItemIdWidth;
    if ((change.bytes.end() - 1)->offset != bag.countArray + slot) return std::nullopt;
    return CBagPlace{row, slot};
  }
  return std::nullopt;
}

std::optional<CSlotChange> CBagSlotNamer::Named(const CValueChange& change) {
  const std::optional<CBagPlace> place = BagPlaceOf(change);
  if (!place) return std::nullopt;
  const CBagRecord& bag = kBags[place->bag];
  const std::vector<fields::COption>*& items = items_[place->bag];
  if (items == nullptr) items = fields::BagSlotAt(place->bag, 0).options;
  const auto side = [&](const CSaveData& doc) {
    const CBagSlot read = ReadBagSlot(doc, bag, place->slot);
    return CSlotSide{ItemText(*items, read.id), read.count};
  };
  return CSlotChange{bag.name, place->slot, side(before_), side(after_)};
}

void BindPageValues() {
  emscripten::value_object<CStoreOutcome>("StoreOutcome")
      .field("changed", &CStoreOutcome::changed)
      .field("refused", &CStoreOutcome::refused)
      .field("message", &CStoreOutcome::message);
  emscripten::value_object<CFieldEdit>("FieldEdit")
      .field("field", &CFieldEdit::field)
      .field("row", &CFieldEdit::row)
      .field("text", &CFieldEdit::text);
  emscripten::value_object<CFieldText>("FieldText")
      .field("field", &CFieldText::field)
      .field("text", &CFieldText::text);
  emscripten::value_object<CRowEdit>("RowEdit").field("row", &CRowEdit::row).field("text", &CRowEdit::text);
  emscripten::value_object<CSlotText>("SlotText")
      .field("slot", &CSlotText::slot)
      .field("item", &CSlotText::item)
      .field("count", &CSlotText::count);
  emscripten::value_object<CMemberFile>("MemberFile")
      .field("name", &CMemberFile::name)
      .field("text", &CMemberFile::text);
  emscripten::function("openSchema", &OpenSchema);
  emscripten::function("schema", &Schema);
  emscripten::function("members", &Members);
  emscripten::function("showMember", &ShowMember);
  emscripten::function("shownTexts", &ShownTexts);
  emscripten::function("importMember", &ImportMember);
  emscripten::function("exportMember", &ExportMember);
  emscripten::function("shownText", &ShownText);
  emscripten::function("statusLimits", &StatusLimits);
  emscripten::function("storeMember", &DecideMember);
  emscripten::function("readParty", &ReadParty);
  emscripten::function("storeParty", &StoreParty);
  emscripten::function("readBag", &ReadBag);
  emscripten::function("storeBag", &StoreBag);
}
