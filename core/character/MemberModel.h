// Everything the character panel shows of one party member, and the rules by which the
// panel reads it from the save and writes it back. No windows here: the panel's editors
// are views of these values, and a program without windows edits a member the same way.
//
// How a caller without windows uses it:
//   CSaveData doc;                                  // doc.Adopt(fileBytes, SaveArea::kSave1)
//   std::vector<CListedMember> party = ListMembers(doc);  // names, up to the first empty one
//   CStatus& entry = party[0].entry;
//   CMemberValues member = ReadMember(doc, entry);  // what selecting the member shows
//   SetStatusText(member, 1, "150");                // typed into a row: clamped (here to 99)
//   SetBodyText(member, kBodyWidthIndex, "-5");     // typed into a body box: 65535
//   SetNameText(member, "ロト");                    // the bytes of a typed name
//   SelectRow(member, MemberPart::kJob, 13);        // a row of JobChoices(), as picked
//   SelectValue(member, MemberPart::kWeapon, 19050);// or the row holding a stored value
//   member.female = true;                           // the sex selector
//   StoreMember(doc, entry, member);                // what "決定" writes, in the panel's order
// Copying a member is reading one and storing the values into another (CopyMember).
// Typed numbers go through the same number entry as the panel's boxes (ClampEntry).
#pragma once

#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "character/ChoiceTables.h"
#include "character/MemberEntry.h"
#include "character/SkillRecords.h"
#include "character/StatusRows.h"
#include "savedata/SaveMap.h"

class CSaveData;

// One part per editor of the panel, in the order the panel shows and stores them: the sex
// before the appearance, whose values depend on it, and "最強" before "通常".
enum class MemberPart {
  kName,
  kJob,
  kSex,
  kStrongestBlock,
  kNormalBlock,
  kStatus,
  kLearnedSkills,
  kWeapon,
  kShield,
  kHead,
  kClothes,
  kHand,
  kPants,
  kShoes,
  kAccessory,
  kBodyWidth,
  kBodyHeight,
  kHairStyle,
  kHairColour,
  kFace,
  kSkin,
  kEye,
};
constexpr size_t kMemberPartCount = static_cast<size_t>(MemberPart::kEye) + 1;
// Every part in storing order, which is the order of MemberPart.
extern const std::array<MemberPart, kMemberPartCount> kMemberParts;

// Index of each equipment slot and appearance type in CMemberValues.
constexpr size_t kEquipmentSlotCount = 8;   // weapon, shield, head, clothes, hand, pants, shoes, accessory
constexpr size_t kAppearanceTypeCount = 5;  // hair style, hair colour, face, skin, eye
constexpr size_t kBodyWidthIndex = 0;
constexpr size_t kBodyHeightIndex = 1;

struct CMemberValues {
  // The whole name field as read; nothing is stored while its first byte is 0.
  std::array<unsigned char, savemap::member::kNameLength> name{};
  size_t job = 0;  // row of JobChoices(); row 0, "不明", is never stored
  bool female = false;
  bool strongestBlock = false;  // "最強": fill the unlisted block with 0xFF
  bool normalBlock = false;     // "通常": fill it with 0, after "最強"
  // By status row; stored clamped to the row's limits.
  std::array<uint32_t, kStatusRowCount> status{};
  std::bitset<kSkillRecordCount> learned;  // by skill record
  // Rows of each slot's catalogue; row 0, the empty slot, stores 65535.
  std::array<size_t, kEquipmentSlotCount> equipment{};
  std::array<uint32_t, 2> body{};  // width, height; stored at most 65535
  // Rows of each type table; row 0, "不明", leaves the field as it is.
  std::array<size_t, kAppearanceTypeCount> appearance{};
};

// A part chosen from a table: the job, an equipment slot or an appearance type. The row
// shown is the first whose value for the member's sex the field holds, else row 0.
struct CChoiceField {
  const CChoiceTable& (*table)();
  savemap::CField field;  // from the member base
  uint32_t mask;          // the bits of the field that hold the value
  bool storesRowZero;     // equipment: row 0 is the empty slot; else row 0 stores nothing
};
// The eight equipment slots, in the order of CMemberValues::equipment.
struct CEquipmentSlot {
  MemberPart part;
  CChoiceField choice;
};
extern const CEquipmentSlot kEquipmentSlots[kEquipmentSlotCount];

// The five appearance types, in the order of CMemberValues::appearance: the ASCII name a
// script uses, the caption beside the type's selector, its part and its field.
struct CAppearanceType {
  const char* name;   // "hair-style"
  const char* label;  // "かみがた"
  MemberPart part;
  CChoiceField choice;
};
extern const CAppearanceType kAppearanceTypes[kAppearanceTypeCount];

// Null for a part that is not chosen from a table.
const CChoiceField* ChoiceFieldOf(MemberPart part);
// The row of a choice part in the values (the part must be one).
size_t& ChoiceRow(CMemberValues& values, MemberPart part);
size_t ChoiceRow(const CMemberValues& values, MemberPart part);
// The row's value for the member's sex (values.female): the job id, item id or type value
// that storing the part writes; nothing for a row the table lacks.
std::optional<uint32_t> ChoiceValue(const CMemberValues& values, MemberPart part);

// A listed member: its name as the list shows it and its entry.
struct CListedMember {
  std::string name;
  CStatus entry;
};
// The members of the open area, from the first record up to the first without a name.
std::vector<CListedMember> ListMembers(const CSaveData& doc);
// The name the member list shows for a member: its stored bytes up to the first zero.
std::string ListedName(const CSaveData& doc, const CStatus& entry);

// What the part's editor shows for the member: read into values, nothing else changes.
void ReadPart(const CSaveData& doc, const CStatus& entry, MemberPart part, CMemberValues& values);
// The same into fresh values, the other parts left at their defaults.
CMemberValues ReadPart(const CSaveData& doc, const CStatus& entry, MemberPart part);
// What the part's editor writes on "決定". The sex part writes only the entry's flag, which
// the appearance parts then store by.
void StorePart(CSaveData& doc, CStatus& entry, MemberPart part, const CMemberValues& values);
CMemberValues ReadMember(const CSaveData& doc, const CStatus& entry);
void StoreMember(CSaveData& doc, CStatus& entry, const CMemberValues& values);
// "コピー" on from, "貼付" and "決定" on to.
void CopyMember(CSaveData& doc, const CStatus& from, CStatus& to);

// Edits as the panel's editors take them.
// The name up to its first zero byte, as the name box shows it.
std::string NameText(const CMemberValues& values);
// The bytes of a typed name, cut to the field without splitting a UTF-8 character; an
// empty text keeps the stored name.
void SetNameText(CMemberValues& values, const std::string& text);
// Typed text of a status row or a body box, read by the number entry and clamped.
void SetStatusText(CMemberValues& values, size_t row, const char* text);
void SetBodyText(CMemberValues& values, size_t index, const char* text);
// "最弱" / "最強": every status row that takes part at its minimum / maximum.
void SetStatusLimits(CMemberValues& values, bool strongest);
// Picks a row of a choice part's table; false (and nothing changes) for a row it lacks.
bool SelectRow(CMemberValues& values, MemberPart part, size_t row);
// Picks the first row whose value for the member's sex (values.female) is value; false
// when no row holds it.
bool SelectValue(CMemberValues& values, MemberPart part, uint32_t value);
