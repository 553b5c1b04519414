// Every value a user can edit, by a stable ASCII name: the six party values, the forty
// settings commands, every value of every listed member and every bag slot. Each name
// carries the label the window shows, its kind and limits, where its bytes lie, how its
// current value reads as text and how a typed value is applied: through the same calls the
// window's editors make (StoreInputValue, StoreMember after SetStatusText / SelectRow /
// ..., RunTickedCommands, the bag slot store). Front ends keep no list of names of their
// own: the command line, the diff and the page all read this one.
//
// How a caller without windows uses it:
//   CSaveData doc;                                        // doc.Adopt(fileBytes, SaveArea::kSave1)
//   for (const fields::CValueInfo& value : fields::ListValues(doc))
//     Show(value.name, value.label, fields::ValueText(doc, value));  // "money", "お金", "1200"
//   std::optional<fields::CValueInfo> level = fields::FindValue(doc, "member.1.level.warrior");
//   fields::CEditSession edit(doc);                       // nothing written yet
//   edit.Set("money", "9999999");                         // typed as into the panel's box
//   edit.Set("member.2.equip.weapon", "くだものナイフ");  // an item by name or id
//   edit.Set("bag.weapon.0", "19050:5");                  // one bag slot: item and count
//   edit.Set("money-max", "on");                          // a settings row ticked
//   edit.Apply(doc);                                      // the stores, in the window's order
// Set throws CFieldError (one line, naming the value) for an unknown name or value; a
// session that threw may be dropped without anything having been written.
//
// The page builds its member form from MemberFields(): the same rows without the member
// number, in the panel's order. The diff reads, in two documents, the values whose bytes
// changed (found by where they lie: PartyValueAt, MemberValueAt, BagSlotAt) and reports every
// changed byte that no value's bytes cover.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "character/MemberModel.h"

class CSaveData;

namespace fields {

enum class Kind {
  kNumber,   // typed digits, read by the number entry and clamped to minimum..maximum
  kChoice,   // one of options (by label, ASCII name or number)
  kFlag,     // "on" or "off" (a learned skill)
  kName,     // name bytes: UTF-8 text, \xNN for any other byte, \\ for a backslash
  kCommand,  // a settings row: "on" ticks it; the ticked rows run last, in table order
  kAction,   // a button of the panel ("最弱"/"最強", "最強"/"通常"): one of options, no value
  kBagSlot,  // ITEM[:COUNT] (item by option label or id, count 1..99, 99 when left out) or "none"
};

enum class Group { kParty, kCommand, kMember, kBag };

// One row of a choice, an action or a bag's items.
struct COption {
  // As the window lists it: "せんし", "タイプ3", "くだものナイフ"; for an id without a name, the id.
  std::string label;
  std::string name;     // an ASCII name a typed value may use ("warrior", "male"), or empty
  uint32_t number = 0;  // the number a typed value may use: job id, item id, a type's row, an action's index
};

// Area offsets (for a member value: from the open area, the member base added).
using CByteRange = savemap::CByteRange;

// Which editor of the character panel a member value belongs to.
enum class MemberEditor {
  kName,
  kJob,
  kSex,
  kBlock,         // the "最強" / "通常" check boxes of the unlisted block
  kStatusLimits,  // the "最弱" / "最強" buttons over every status row
  kStatusRow,     // index: the row of kStatusRows
  kSkill,         // index: the record of kSkillRecords
  kEquipment,     // index: the slot, in the order of CMemberValues::equipment
  kBody,          // index: kBodyWidthIndex or kBodyHeightIndex
  kAppearance,    // index: the type, in the order of CMemberValues::appearance
};

// One member value without the member's number: a row of the member form, in the
// character panel's order (name, job, sex, the two block and status actions, status rows,
// learned skills, equipment, body, appearance).
struct CMemberField {
  std::string key;    // what follows "member.N.": "name", "level.warrior", "skill.17", "equip.weapon"
  std::string label;  // as the panel shows it: "Lv [せんし]", the skill's name, "武器"
  Kind kind = Kind::kNumber;
  uint32_t minimum = 0;  // kNumber: the limits typed values are clamped to
  uint32_t maximum = 0;
  std::vector<COption> options;   // kChoice, kAction
  std::vector<CByteRange> bytes;  // from the member base
  MemberEditor editor = MemberEditor::kName;
  size_t index = 0;                     // by editor, see MemberEditor
  MemberPart part = MemberPart::kName;  // of the panel's editor; for a choice, its table (ChoiceFieldOf)
  std::string keyword;  // for help, what the part after the dot stands for ("JOB"); empty without one
};
const std::vector<CMemberField>& MemberFields();
// The row of a key ("level.warrior", also "level.せんし", "level.1", "skill-line.剑スキル"),
// or null.
const CMemberField* FindMemberField(const std::string& key);

// One named value of an opened document.
struct CValueInfo {
  std::string name;   // "money", "time-max", "member.2.level.warrior", "bag.weapon.5"
  std::string label;  // as the window shows it
  Kind kind = Kind::kNumber;
  Group group = Group::kParty;
  uint32_t minimum = 0;  // kNumber
  uint32_t maximum = 0;
  std::string unit;                               // where the window shows one: "G", "回", "Level"
  const std::vector<COption>* options = nullptr;  // kChoice, kAction, kBagSlot; null otherwise
  std::vector<CByteRange> bytes;                  // area offsets the value covers
  int member = 0;                                 // kMember: the member's number, from 1 as listed
  size_t index = 0;   // row of its table: party values, commands, MemberFields(), bags
  uint32_t slot = 0;  // kBag: the slot, from 0
};

// Every named value of the open area: party values, commands, the values of each listed
// member (from 1, in MemberFields() order), then every slot of every bag.
std::vector<CValueInfo> ListValues(const CSaveData& doc);
// A value by its name, old spellings included ("equip.body", "armour-max"); nothing for an
// unknown name or a member the area does not list.
std::optional<CValueInfo> FindValue(const CSaveData& doc, const std::string& name);

// One value as ListValues lists it, for a caller that finds values by where their bytes lie
// and lists nothing else: a party value by its row of kInputInfoTable, a member's value by
// the member's number, the base of its record and the row of MemberFields(), a bag slot by
// its bag's row of kBags and the slot.
CValueInfo PartyValueAt(size_t row);
CValueInfo MemberValueAt(int number, uint32_t memberBase, size_t index);
CValueInfo BagSlotAt(size_t bag, uint32_t slot);

// A value as the window shows it.
struct CValueReading {
  bool present = true;  // false for a member the document does not list
  std::string text;     // as ValueText
  uint32_t number = 0;  // kNumber: the number; kChoice: the stored value; kFlag: 0/1; kBagSlot: the id
  size_t row = 0;       // kChoice: the row shown; kBagSlot: the count
};
// Reads values of one document; members are read once each, so reading many is cheap.
class CValueReader {
 public:
  explicit CValueReader(const CSaveData& doc);
  ~CValueReader();
  CValueReader(const CValueReader&) = delete;
  CValueReader& operator=(const CValueReader&) = delete;
  // value may come from ListValues of another document: it is read here at the same place
  // (the same member number, row or slot).
  CValueReading Read(const CValueInfo& value);
  std::string Text(const CValueInfo& value) { return Read(value).text; }

 private:
  struct CState;
  std::unique_ptr<CState> state_;
};
// The listed member of that number, from 1; CFieldError "no member N (the area lists M)"
// when there is none.
CListedMember MemberNumbered(const CSaveData& doc, int number);

// The shown text: a number in decimal, a choice's label, "on"/"off", the escaped name,
// "ID:COUNT" or "none" for a bag slot; empty for a command or an action.
std::string ValueText(const CSaveData& doc, const CValueInfo& value);

// The character panel's editors by the rows of MemberFields(), for a front end that shows a
// member's values (ReadMember, or values read from a file) and hands back what was changed on
// screen, then stores them as "決定" does (StoreMember). Each throws CFieldError, changing
// nothing, for a value or row the editor does not take.
// A text typed into the row's editor: a name, a number, "on"/"off", a choice by name.
void TypeMemberValue(CMemberValues& shown, size_t field, const std::string& typed);
// A row of a choice's or an action's options picked (the sex, the job, a slot's item, a
// type; "最強"/"通常" ticked; "最弱"/"最強" pressed).
void PickMemberRow(CMemberValues& shown, size_t field, size_t row);
// What the row's editor shows of the values: its text, and for a choice the row.
CValueReading ShownMemberValue(const CMemberValues& shown, size_t field);

// A value that could not be taken; what() is one line naming the value.
class CFieldError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Typed values for one document, checked as they come and applied together, as the window
// applies them: party values as each "決定" of the party panel, each member as one "決定"
// of the character panel with the edits shown (members in the order first named), bag
// slots in the order given, then the ticked settings rows in table order.
class CEditSession {
 public:
  explicit CEditSession(const CSaveData& doc);
  ~CEditSession();
  CEditSession(const CEditSession&) = delete;
  CEditSession& operator=(const CEditSession&) = delete;
  // Throws CFieldError for an unknown name or value, and then notes nothing.
  void Set(const std::string& name, const std::string& typed);
  // The same for a value as ListValues, PartyValueAt, MemberValueAt or BagSlotAt gave it.
  void Set(const CValueInfo& value, const std::string& typed);
  void Apply(CSaveData& doc);

 private:
  struct CState;
  std::unique_ptr<CState> state_;
};

}  // namespace fields
