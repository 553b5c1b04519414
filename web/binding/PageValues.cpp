#include "PageValues.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "PageSession.h"
#include "bulk/Bags.h"
#include "character/MemberModel.h"
#include "character/PanelLabels.h"
#include "character/StatusRows.h"
#include "fields/Catalogue.h"
#include "fields/EscapedText.h"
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

val Labels(const std::vector<fields::COption>& options) {
  val list = val::array();
  for (const fields::COption& option : options) list.call<void>("push", option.label);
  return list;
}

// The page shows a choice as the row of its list; the catalogue takes a row as the text that
// names it without doubt: an item by its id (two items may share a name), a type by its row,
// anything else by its label.
std::string TypedForRow(const CMemberField& field, size_t row) {
  if (row >= field.options.size()) row = 0;
  if (field.editor == MemberEditor::kEquipment)
    return row == 0 ? "none" : std::to_string(field.options[row].number);
  if (field.editor == MemberEditor::kAppearance) return std::to_string(row);
  return field.options[row].label;
}

std::string TypedForPage(const CMemberField& field, const std::string& pageText) {
  if (field.kind != Kind::kChoice) return pageText;
  return TypedForRow(field, static_cast<size_t>(std::strtoul(pageText.c_str(), nullptr, 10)));
}

bool IsFormValue(const CMemberField& field) { return field.kind != Kind::kAction; }

// The captions of the character panel, by the names the page's elements ask for.
val PanelCaptions() {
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
  val result = val::object();
  for (const auto& [name, caption] : captions) result.set(name, std::string(caption));
  return result;
}

val MemberSchema() {
  val list = val::array();
  for (const CMemberField& field : fields::MemberFields()) {
    if (!IsFormValue(field)) continue;
    val entry = val::object();
    entry.set("name", field.key);
    entry.set("label", field.label);
    entry.set("kind", std::string(KindName(field.kind)));
    entry.set("group", std::string(GroupOf(field.editor)));
    if (field.kind == Kind::kNumber) {
      entry.set("min", field.minimum);
      entry.set("max", field.maximum);
    }
    if (field.kind == Kind::kChoice) entry.set("options", Labels(field.options));
    list.call<void>("push", entry);
  }
  return list;
}

const CSaveData& Document() { return PageSession().Document(); }

std::string MemberName(int number, const CMemberField& field) {
  return "member." + std::to_string(number) + "." + field.key;
}

val MemberNames() {
  val list = val::array();
  // As the name box shows a name: bytes that are not UTF-8 as \xNN.
  for (const CListedMember& member : ListMembers(Document()))
    list.call<void>("push", EscapeBytes(member.name));
  return list;
}

// What a member's values read as, by key: choices as rows, everything else as the text the
// catalogue shows. Member number from 1.
std::vector<std::pair<const CMemberField*, fields::CValueReading>> ReadMemberFields(int number) {
  std::vector<std::pair<const CMemberField*, fields::CValueReading>> readings;
  fields::CValueReader reader(Document());
  CValueInfo value;
  value.group = fields::Group::kMember;
  value.member = number;
  for (size_t index = 0; index < fields::MemberFields().size(); ++index) {
    const CMemberField& field = fields::MemberFields()[index];
    if (!IsFormValue(field)) continue;
    value.index = index;
    readings.emplace_back(&field, reader.Read(value));
  }
  return readings;
}

int MemberCount() { return static_cast<int>(ListMembers(Document()).size()); }

// What selecting member index (from 0) shows, as one text: each value of the member schema in
// its order, separated by kValueSeparator (choices as rows, everything else as the text the
// catalogue shows); null for no such member. One string crosses into the page instead of a
// property per value, which is most of the cost of showing a member.
constexpr char kValueSeparator = '\x1f';

val ReadMemberAt(int index) {
  if (index < 0 || index >= MemberCount()) return val::null();
  std::string texts;
  bool first = true;
  for (const auto& [field, reading] : ReadMemberFields(index + 1)) {
    if (!first) texts += kValueSeparator;
    first = false;
    std::string text = field->kind == Kind::kChoice ? std::to_string(reading.row) : reading.text;
    // A text never holds the separator in a real save; should one, it shows as a replacement
    // mark rather than shifting every later value.
    for (size_t at = text.find(kValueSeparator); at != std::string::npos; at = text.find(kValueSeparator, at))
      text.replace(at, 1, "\xEF\xBF\xBD");
    texts += text;
  }
  return val(texts);
}

// The text a status row shows once its edit ends, as the panel's list clamps it; a body box
// the same by its number entry.
std::string ShownText(const std::string& key, const std::string& typed) {
  const CMemberField* field = fields::FindMemberField(key);
  if (field == nullptr) return typed;
  if (field->editor == MemberEditor::kStatusRow) return ShownAfterEdit(kStatusRows[field->index], typed);
  if (field->editor == MemberEditor::kBody) {
    CMemberValues values;
    SetBodyText(values, field->index, typed.c_str());
    return std::to_string(values.body[field->index]);
  }
  return typed;
}

// "最弱" / "最強": the texts the status rows then show.
val StatusLimits(bool strongest) {
  CMemberValues values;
  SetStatusLimits(values, strongest);
  val result = val::object();
  for (const CMemberField& field : fields::MemberFields())
    if (field.editor == MemberEditor::kStatusRow && kStatusRows[field.index].minMaxFlag != 0)
      result.set(field.key, std::to_string(values.status[field.index]));
  return result;
}

const CMemberField* FieldOfAction(MemberEditor editor) {
  for (const CMemberField& field : fields::MemberFields())
    if (field.editor == editor) return &field;
  return nullptr;
}

// "決定" on member index (from 0): the values shown (those of member `shown`, the selected
// one or the one pasted) with the edits made on screen, stored as the window's "決定" stores
// every editor of the panel.
// The page's edits by name, in the object's order, taken out of the JavaScript object once
// rather than looked up there for every value of a member.
std::vector<std::pair<std::string, std::string>> TextsByName(const val& edits) {
  std::vector<std::pair<std::string, std::string>> texts;
  const val names = val::global("Object").call<val>("keys", edits);
  const unsigned count = names["length"].as<unsigned>();
  for (unsigned i = 0; i < count; ++i) {
    std::string name = names[i].as<std::string>();
    std::string text = edits[name].as<std::string>();
    texts.emplace_back(std::move(name), std::move(text));
  }
  return texts;
}

// A value the catalogue refused: the name of the box that holds it and the catalogue's line.
val Refusal(const std::string& name, const fields::CFieldError& error) {
  val refusal = val::object();
  refusal.set("name", name);
  refusal.set("message", std::string(error.what()));
  return refusal;
}

// True when a byte changed, false when none did, a refusal when a typed value was refused
// (then nothing is stored).
val StoreMemberAt(int index, int shown, const val& edits, bool strongestBlock, bool normalBlock) {
  if (index < 0 || index >= MemberCount()) return val(false);
  if (shown < 0 || shown >= MemberCount()) shown = index;
  const int number = index + 1;
  const std::vector<std::pair<std::string, std::string>> edited = TextsByName(edits);
  const std::map<std::string, std::string> typedTexts(edited.begin(), edited.end());
  fields::CEditSession edit(Document());
  fields::CValueReader reader(Document());
  CValueInfo shownValue;
  shownValue.group = fields::Group::kMember;
  shownValue.member = shown + 1;
  for (size_t fieldIndex = 0; fieldIndex < fields::MemberFields().size(); ++fieldIndex) {
    const CMemberField& field = fields::MemberFields()[fieldIndex];
    if (!IsFormValue(field)) continue;
    const auto typed = typedTexts.find(field.key);
    if (typed != typedTexts.end()) {
      try {
        edit.Set(MemberName(number, field), TypedForPage(field, typed->second));
      } catch (const fields::CFieldError& error) {
        return Refusal(field.key, error);
      }
    } else if (shown != index || field.editor == MemberEditor::kSex) {
      // What is shown of another member, and the sex at least, so that the member is stored
      // even with nothing changed, as "決定" always stores. Only these are read: the rest of
      // the selected member stays as it is.
      shownValue.index = fieldIndex;
      const fields::CValueReading reading = reader.Read(shownValue);
      edit.Set(MemberName(number, field),
               field.kind == Kind::kChoice ? TypedForRow(field, reading.row) : reading.text);
    }
  }
  const CMemberField* block = FieldOfAction(MemberEditor::kBlock);
  if (strongestBlock) edit.Set(MemberName(number, *block), block->options[0].name);
  if (normalBlock) edit.Set(MemberName(number, *block), block->options[1].name);
  return val(PageSession().Edit([&](CSaveData& doc) { edit.Apply(doc); }));
}

// The values of one group of the catalogue that no member holds (party values, commands):
// the same for every document, so listed once.
const std::vector<CValueInfo>& GroupValues(fields::Group group) {
  static const std::vector<CValueInfo> all = fields::ListValues(CSaveData());
  static std::map<fields::Group, std::vector<CValueInfo>> byGroup;
  auto found = byGroup.find(group);
  if (found != byGroup.end()) return found->second;
  std::vector<CValueInfo> values;
  for (const CValueInfo& value : all)
    if (value.group == group) values.push_back(value);
  return byGroup.emplace(group, std::move(values)).first->second;
}

// What the page shows of each value of the group.
val GroupSchema(fields::Group group) {
  val list = val::array();
  for (const CValueInfo& value : GroupValues(group)) {
    val entry = val::object();
    entry.set("name", value.name);
    entry.set("label", value.label);
    entry.set("kind", std::string(KindName(value.kind)));
    if (value.kind == Kind::kNumber) {
      entry.set("min", value.minimum);
      entry.set("max", value.maximum);
    }
    if (!value.unit.empty()) entry.set("unit", value.unit);
    list.call<void>("push", entry);
  }
  return list;
}

val PartySchema() { return GroupSchema(fields::Group::kParty); }
val CommandSchema() { return GroupSchema(fields::Group::kCommand); }

val ReadParty() {
  val result = val::object();
  fields::CValueReader reader(Document());
  for (const CValueInfo& value : GroupValues(fields::Group::kParty))
    result.set(value.name, reader.Text(value));
  return result;
}

// Typed values by name, applied together as the catalogue applies them; false when nothing
// changed. A value the catalogue refuses changes nothing and comes back as a refusal.
val StoreNamed(const val& edits) {
  fields::CEditSession edit(Document());
  for (const auto& [name, text] : TextsByName(edits)) {
    try {
      edit.Set(name, text);
    } catch (const fields::CFieldError& error) {
      return Refusal(name, error);
    }
  }
  return val(PageSession().Edit([&](CSaveData& doc) { edit.Apply(doc); }));
}

// The bags: each with its label, its slots' names and the items it takes.
val BagSchema() {
  val list = val::array();
  for (const CBagRecord& bag : kBags) {
    val entry = val::object();
    entry.set("name", std::string(bag.name));
    const std::optional<CValueInfo> first =
        fields::FindValue(Document(), "bag." + std::string(bag.name) + ".0");
    if (!first) continue;
    entry.set("label", first->label);
    entry.set("slots", bag.slots);
    entry.set("items", Labels(*first->options));
    list.call<void>("push", entry);
  }
  return list;
}

// A slot's item as the bag lists it: "" for an empty slot, the id for one it does not list.
std::string ItemText(const std::vector<fields::COption>& items, uint16_t id) {
  if (id == savemap::kNoItem) return "";
  for (const fields::COption& option : items)
    if (option.number == id) return option.label;
  return std::to_string(id);
}

// One bag's slots as read: the item as the bag lists it and the count.
val ReadBag(const std::string& name) {
  val result = val::array();
  const CBagRecord* bag = FindBag(name.c_str());
  const std::optional<CValueInfo> first = fields::FindValue(Document(), "bag." + name + ".0");
  if (bag == nullptr || !first) return result;
  for (uint32_t slot = 0; slot < bag->slots; ++slot) {
    const CBagSlot value = ReadBagSlot(Document(), *bag, slot);
    val entry = val::object();
    entry.set("item", ItemText(*first->options, value.id));
    entry.set("count", std::to_string(value.count));
    result.call<void>("push", entry);
  }
  return result;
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
  if (items == nullptr) {
    const std::optional<CValueInfo> value = fields::FindValue(after_, "bag." + std::string(bag.name) + ".0");
    if (!value) return std::nullopt;
    items = value->options;
  }
  const auto side = [&](const CSaveData& doc) {
    const CBagSlot read = ReadBagSlot(doc, bag, place->slot);
    return CSlotSide{ItemText(*items, read.id), read.count};
  };
  return CSlotChange{bag.name, place->slot, side(before_), side(after_)};
}

void RunCommandsNamed(CSaveData& doc, const std::vector<std::string>& names) {
  fields::CEditSession edit(doc);
  for (const std::string& name : names) edit.Set(name, "on");
  edit.Apply(doc);
}

void BindPageValues() {
  emscripten::function("panelCaptions", &PanelCaptions);
  emscripten::function("memberSchema", &MemberSchema);
  emscripten::function("members", &MemberNames);
  emscripten::function("readMember", &ReadMemberAt);
  emscripten::function("shownText", &ShownText);
  emscripten::function("statusLimits", &StatusLimits);
  emscripten::function("storeMember", &StoreMemberAt);
  emscripten::function("partySchema", &PartySchema);
  emscripten::function("readParty", &ReadParty);
  emscripten::function("storeNamed", &StoreNamed);
  emscripten::function("commandSchema", &CommandSchema);
  emscripten::function("bagSchema", &BagSchema);
  emscripten::function("readBag", &ReadBag);
}
