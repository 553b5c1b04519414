#include "PageValues.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "CommandNames.h"
#include "MemberNames.h"
#include "PageSession.h"
#include "PartyFields.h"
#include "bulk/CommandTable.h"
#include "character/JobTable.h"
#include "character/MemberModel.h"
#include "character/SkillRecords.h"
#include "character/StatusRows.h"
#include "framework/NumberEntry.h"
#include "party/InputInfo.h"
#include "savedata/SaveData.h"

using emscripten::val;

namespace {

// One control of the character panel: what it is called, what it shows and how a text typed
// or picked there becomes the member's value. Choices travel as row numbers of their table.
struct CMemberControl {
  std::string name;
  std::string label;
  const char* kind = "";   // "text", "number", "choice", "flag"
  const char* group = "";  // where the panel shows it
  uint32_t minimum = 0;
  uint32_t maximum = 0;
  std::vector<std::string> options;
  std::function<std::string(const CMemberValues&)> read;
  std::function<void(CMemberValues&, const std::string&)> write;
  int statusRow = -1;  // the status row it edits, for the in-place clamping and "最弱"/"最強"
};

CMemberControl Control(std::string name, std::string label, const char* kind, const char* group,
                       uint32_t minimum = 0, uint32_t maximum = 0) {
  CMemberControl control;
  control.name = std::move(name);
  control.label = std::move(label);
  control.kind = kind;
  control.group = group;
  control.minimum = minimum;
  control.maximum = maximum;
  return control;
}

size_t RowNumber(const std::string& text) { return static_cast<size_t>(std::strtoul(text.c_str(), nullptr, 10)); }

std::vector<std::string> Names(const CChoiceTable& table) {
  std::vector<std::string> names;
  for (const CChoiceRow& row : table) names.push_back(row.name);
  return names;
}

CMemberControl StatusControl(std::string name, size_t row) {
  const CStatusRow& status = kStatusRows[row];
  CMemberControl control =
      Control(std::move(name), status.label, "number", "status", status.field.minimum, status.field.maximum);
  control.statusRow = static_cast<int>(row);
  control.read = [row](const CMemberValues& v) { return std::to_string(v.status[row]); };
  control.write = [row](CMemberValues& v, const std::string& text) { SetStatusText(v, row, text.c_str()); };
  return control;
}

CMemberControl ChoiceControl(std::string name, std::string label, const char* group, MemberPart part) {
  CMemberControl control = Control(std::move(name), std::move(label), "choice", group);
  control.options = Names(ChoiceFieldOf(part)->table());
  control.read = [part](const CMemberValues& v) { return std::to_string(ChoiceRow(v, part)); };
  control.write = [part](CMemberValues& v, const std::string& text) { SelectRow(v, part, RowNumber(text)); };
  return control;
}

std::vector<CMemberControl> BuildMemberControls() {
  std::vector<CMemberControl> controls;
  CMemberControl name = Control("name", "名前", "text", "identity");
  name.read = [](const CMemberValues& v) { return NameText(v); };
  name.write = [](CMemberValues& v, const std::string& text) { SetNameText(v, text); };
  controls.push_back(name);
  controls.push_back(ChoiceControl("job", "職業", "identity", MemberPart::kJob));
  CMemberControl sex = Control("sex", "性別", "choice", "identity");
  sex.options = {kSexNames[0], kSexNames[1]};
  sex.read = [](const CMemberValues& v) { return std::string(v.female ? "1" : "0"); };
  sex.write = [](CMemberValues& v, const std::string& text) { v.female = text != "0"; };
  controls.push_back(sex);

  controls.push_back(StatusControl("skill-points", kSkillPointsRow));
  for (size_t job = 0; job < savemap::member::kJobCount; ++job) {
    controls.push_back(StatusControl(std::string("level.") + kJobNames[job], LevelRow(job)));
    controls.push_back(StatusControl(std::string("exp.") + kJobNames[job], ExperienceRow(job)));
  }
  for (size_t line = 0; line < savemap::member::kSkillLineCount; ++line)
    controls.push_back(StatusControl(std::string("skill-line.") + kSkillLineNames[line], SkillLineRow(line)));

  for (size_t k = 0; k < kSkillRecordCount; ++k) {
    CMemberControl skill = Control("skill." + std::to_string(k), kSkillRecords[k].name, "flag", "skills", 0, 1);
    skill.read = [k](const CMemberValues& v) { return std::string(v.learned[k] ? "1" : "0"); };
    skill.write = [k](CMemberValues& v, const std::string& text) { v.learned[k] = text != "0"; };
    controls.push_back(skill);
  }
  static const char* const kSlotLabels[kEquipmentSlotCount] = {"武器", "盾",   "頭",   "体",
                                                               "腕",   "足",   "靴",   "アクセサリ"};
  for (size_t slot = 0; slot < kEquipmentSlotCount; ++slot)
    controls.push_back(ChoiceControl(std::string("equip.") + kSlotNames[slot].name, kSlotLabels[slot],
                                     "equipment", kSlotNames[slot].part));

  static const char* const kBodyLabels[2] = {"たいけい[横]", "たいけい[纵]"};
  static const char* const kBodyNames[2] = {"body-width", "body-height"};
  for (size_t box = 0; box < 2; ++box) {
    CMemberControl body = Control(kBodyNames[box], kBodyLabels[box], "number", "appearance", 0, 65535);
    body.read = [box](const CMemberValues& v) { return std::to_string(v.body[box]); };
    body.write = [box](CMemberValues& v, const std::string& text) { SetBodyText(v, box, text.c_str()); };
    controls.push_back(body);
  }
  static const char* const kTypeLabels[kAppearanceTypeCount] = {"かみがた", "かみのいろ", "かお", "はだのいろ",
                                                                "めのいろ"};
  for (size_t type = 0; type < kAppearanceTypeCount; ++type)
    controls.push_back(ChoiceControl(kAppearanceNames[type].name, kTypeLabels[type], "appearance",
                                     kAppearanceNames[type].part));
  return controls;
}

const std::vector<CMemberControl>& MemberControls() {
  static const std::vector<CMemberControl> controls = BuildMemberControls();
  return controls;
}

const CMemberControl* ControlNamed(const std::string& name) {
  for (const CMemberControl& control : MemberControls())
    if (control.name == name) return &control;
  return nullptr;
}

val StringList(const std::vector<std::string>& texts) {
  val list = val::array();
  for (const std::string& text : texts) list.call<void>("push", text);
  return list;
}

val MemberSchema() {
  val list = val::array();
  for (const CMemberControl& control : MemberControls()) {
    val entry = val::object();
    entry.set("name", control.name);
    entry.set("label", control.label);
    entry.set("kind", std::string(control.kind));
    entry.set("group", std::string(control.group));
    if (std::string(control.kind) == "number") {
      entry.set("min", control.minimum);
      entry.set("max", control.maximum);
    }
    if (!control.options.empty()) entry.set("options", StringList(control.options));
    list.call<void>("push", entry);
  }
  return list;
}

std::vector<CListedMember> Members() { return ListMembers(PageSession().Document()); }

val MemberNames() {
  val list = val::array();
  for (const CListedMember& member : Members()) list.call<void>("push", member.name);
  return list;
}

val ValuesObject(const CMemberValues& values) {
  val result = val::object();
  for (const CMemberControl& control : MemberControls()) result.set(control.name, control.read(values));
  return result;
}

// What selecting member index shows; null for no such member.
val ReadMemberAt(int index) {
  const std::vector<CListedMember> members = Members();
  if (index < 0 || static_cast<size_t>(index) >= members.size()) return val::null();
  return ValuesObject(ReadMember(PageSession().Document(), members[index].entry));
}

// The text a status row or body box shows once its edit ends: clamped as the panel clamps.
std::string ShownText(const std::string& name, const std::string& typed) {
  const CMemberControl* control = ControlNamed(name);
  if (control == nullptr) return typed;
  if (control->statusRow >= 0) return ShownAfterEdit(kStatusRows[control->statusRow], typed);
  if (std::string(control->kind) == "number") {
    CMemberValues values;
    control->write(values, typed);
    return control->read(values);
  }
  return typed;
}

// "最弱" / "最強": the texts the status rows then show.
val StatusLimits(bool strongest) {
  CMemberValues values;
  SetStatusLimits(values, strongest);
  val result = val::object();
  for (const CMemberControl& control : MemberControls())
    if (control.statusRow >= 0 && kStatusRows[control.statusRow].minMaxFlag != 0)
      result.set(control.name, control.read(values));
  return result;
}

// "決定": the values shown for member `shown` (the selected one, or the one pasted), with the
// edits made on screen, stored into member `index`. Every value is stored, as the window
// stores every editor.
bool StoreMemberAt(int index, int shown, const val& edits, bool strongestBlock, bool normalBlock) {
  const std::vector<CListedMember> members = Members();
  if (index < 0 || static_cast<size_t>(index) >= members.size()) return false;
  if (shown < 0 || static_cast<size_t>(shown) >= members.size()) shown = index;
  CEditHistory& session = PageSession();
  CMemberValues values = ReadMember(session.Document(), members[shown].entry);
  const val names = val::global("Object").call<val>("keys", edits);
  const unsigned count = names["length"].as<unsigned>();
  for (const CMemberControl& control : MemberControls()) {
    for (unsigned i = 0; i < count; ++i) {
      if (names[i].as<std::string>() != control.name) continue;
      control.write(values, edits[control.name].as<std::string>());
    }
  }
  values.strongestBlock = strongestBlock;
  values.normalBlock = normalBlock;
  CStatus entry = members[index].entry;
  return session.Edit([&](CSaveData& doc) { StoreMember(doc, entry, values); });
}

// The party panel's six values, by name, with their labels, units and limits.
val PartySchema() {
  val list = val::array();
  for (const CPartyFieldName& name : kPartyFieldNames) {
    const CInputInfoRecord& record = kInputInfoTable[name.row];
    val entry = val::object();
    entry.set("name", std::string(name.name));
    entry.set("label", std::string(record.listLabel));
    entry.set("unit", std::string(record.unitLabel));
    entry.set("min", record.field.minimum);
    entry.set("max", record.field.maximum);
    list.call<void>("push", entry);
  }
  return list;
}

val ReadParty() {
  val result = val::object();
  for (const CPartyFieldName& name : kPartyFieldNames)
    result.set(name.name, std::to_string(PageSession().Document().ReadField(kInputInfoTable[name.row].field)));
  return result;
}

// The party panel's "決定" for the values the user changed: each stored as the window stores a
// typed value; values left alone are not written.
bool StoreParty(const val& edits) {
  return PageSession().Edit([&](CSaveData& doc) {
    for (const CPartyFieldName& name : kPartyFieldNames) {
      const val typed = edits[name.name];
      if (typed.isUndefined()) continue;
      StoreInputValue(doc, kInputInfoTable[name.row], typed.as<std::string>().c_str());
    }
  });
}

std::string ShownPartyText(const std::string& name, const std::string& typed) {
  const CInputInfoRecord* record = FindPartyField(name.c_str());
  if (record == nullptr) return typed;
  return std::to_string(ClampEntry(typed.c_str(), record->field.minimum, record->field.maximum));
}

val CommandSchema() {
  val list = val::array();
  for (size_t i = 0; i < kSettingCommandCount; ++i) {
    val entry = val::object();
    entry.set("name", std::string(kSettingCommandNames[i]));
    entry.set("label", std::string(kSettingCommands[i].label));
    list.call<void>("push", entry);
  }
  return list;
}

}  // namespace

void RunCommandsNamed(CSaveData& doc, const std::vector<std::string>& names) {
  bool ticked[kSettingCommandCount] = {};
  for (const std::string& name : names) {
    const int row = FindSettingCommand(name);
    if (row >= 0) ticked[row] = true;
  }
  RunTickedCommands(doc, ticked);
}

void BindPageValues() {
  emscripten::function("memberSchema", &MemberSchema);
  emscripten::function("members", &MemberNames);
  emscripten::function("readMember", &ReadMemberAt);
  emscripten::function("shownText", &ShownText);
  emscripten::function("statusLimits", &StatusLimits);
  emscripten::function("storeMember", &StoreMemberAt);
  emscripten::function("partySchema", &PartySchema);
  emscripten::function("readParty", &ReadParty);
  emscripten::function("storeParty", &StoreParty);
  emscripten::function("shownPartyText", &ShownPartyText);
  emscripten::function("commandSchema", &CommandSchema);
}
