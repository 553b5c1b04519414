/*
 * Moves one party member between the save data and a CMemberValues, one MemberPart at a time.
 * Parts chosen from a table share one path: ChoiceFieldOf finds the field, ReadChoice turns the
 * stored number into a row and StoreChoice turns the row back into a number. The other parts are
 * handled in the switches of ReadPart and StorePart. The edit functions at the end change only the
 * values, so nothing reaches the save until StorePart, StoreMember or CopyMember runs. The entry
 * carries the member's base and sex through all of this.
 */
#include "character/MemberModel.h"

#include "framework/NumberEntry.h"
#include "framework/UnicodeText.h"
#include "savedata/SaveData.h"

namespace member = savemap::member;
namespace mfield = savemap::member::field;

namespace {

// Casting 0, 1, 2 and so on works only while the enumerators have no gaps and kEye stays last. A
// part added after kEye would be missing here, and so from ReadMember and StoreMember.
constexpr std::array<MemberPart, kMemberPartCount> AllParts() {
  std::array<MemberPart, kMemberPartCount> parts{};
  for (size_t i = 0; i < kMemberPartCount; ++i) parts[i] = static_cast<MemberPart>(i);
  return parts;
}

}  // namespace

constexpr std::array<MemberPart, kMemberPartCount> kMemberParts = AllParts();
namespace {

// Marks a choice that owns its whole field. StoreChoice compares the mask with it to decide
// whether other bits must be kept.
constexpr uint32_t kWhole = 0xFFFFFFFFu;

const CChoiceField kJobChoice{JobChoices, mfield::kCurrentJob, kWhole, false};

}  // namespace

// One row per line, so that each table can be held against the panel.
// clang-format off
const CEquipmentSlot kEquipmentSlots[kEquipmentSlotCount] = {
    {MemberPart::kWeapon, {WeaponChoices, mfield::kWeapon, kWhole, true}},
    {MemberPart::kShield, {ShieldChoices, mfield::kShield, kWhole, true}},
    {MemberPart::kHead, {HeadChoices, mfield::kHead, kWhole, true}},
    {MemberPart::kClothes, {ClothesChoices, mfield::kClothes, kWhole, true}},
    {MemberPart::kHand, {HandChoices, mfield::kHand, kWhole, true}},
    {MemberPart::kPants, {PantsChoices, mfield::kPants, kWhole, true}},
    {MemberPart::kShoes, {ShoesChoices, mfield::kShoes, kWhole, true}},
    {MemberPart::kAccessory, {AccessoryChoices, mfield::kAccessory, kWhole, true}},
};

// The skin and eye rows name the same byte and differ only in their masks, so storing one must
// merge with the other.
const CAppearanceType kAppearanceTypes[kAppearanceTypeCount] = {
    {"hair-style", "かみがた", MemberPart::kHairStyle, {HairStyleChoices, mfield::kHairStyle, kWhole, false}},
    {"hair-colour", "かみのいろ", MemberPart::kHairColour, {HairColourChoices, mfield::kHairColour, kWhole, false}},
    {"face", "かお", MemberPart::kFace, {FaceChoices, mfield::kFace, kWhole, false}},
    {"skin-colour", "はだのいろ", MemberPart::kSkin, {SkinChoices, mfield::kSkinEyes, member::kSkinBits, false}},
    {"eye-colour", "めのいろ", MemberPart::kEye, {EyeChoices, mfield::kSkinEyes, member::kEyeBits, false}},
};
// clang-format on

namespace {

// The place of a part in a table of parts, or the table's size for a part it lacks.
template <typename Row, size_t N>
size_t IndexOf(const Row (&rows)[N], MemberPart part) {
  for (size_t i = 0; i < N; ++i)
    if (rows[i].part == part) return i;
  return N;
}

// The flag counts as female only when it is exactly 1; another nonzero number would select the
// male values.
bool IsFemale(const CStatus& entry) { return entry.female == 1; }

uint32_t Read(const CSaveData& doc, uint32_t base, const savemap::CField& field) {
  return doc.ReadField(field, base);
}

uint32_t Clamp(uint32_t value, uint32_t minimum, uint32_t maximum) {
  if (value > maximum) return maximum;
  if (value < minimum) return minimum;
  return value;
}

// The first matching row wins when several hold the same value, and a value no row holds gives row
// 0. By the table rules, byte 0x25 of a female member gives skin 5, which is row 3 (2 * 2 + 1),
// and eyes 0x20, also row 3 (16 * 2).
size_t ReadChoice(const CSaveData& doc, const CStatus& entry, const CChoiceField& choice) {
  // The masked bits are not shifted down, so the table values must already stand in their place in
  // the byte, as the eye values do.
  const uint32_t stored = Read(doc, entry.memberBase, choice.field) & choice.mask;
  const CChoiceTable& rows = choice.table();
  for (size_t i = 0; i < rows.size(); ++i)
    if (rows[i].Value(IsFemale(entry)) == stored) return i;
  return 0;
}

void StoreChoice(CSaveData& doc, const CStatus& entry, const CChoiceField& choice, size_t row) {
  const CChoiceTable& rows = choice.table();
  // An unknown job or appearance value is read as row 0, and skipping row 0 here lets that value
  // survive a read followed by a store.
  if (row >= rows.size() || (row == 0 && !choice.storesRowZero)) return;
  const uint32_t value = rows[row].Value(IsFemale(entry));
  if (choice.mask == kWhole) {
    doc.WriteField(choice.field, value, entry.memberBase);
    return;
  }
  // A nibble of byte 372: the other nibble keeps what it holds.
  const uint32_t kept = doc.ReadByte(entry.memberBase + choice.field.offset) & ~choice.mask;
  // Storing eye row 5 (0x40) into 0x25 keeps 0x05 and writes 0x45.
  doc.WriteField(choice.field, kept | (value & choice.mask), entry.memberBase);
}

void FillUnlistedBlock(CSaveData& doc, const CStatus& entry, unsigned char value) {
  const uint32_t first = entry.memberBase + member::kUnlistedBlock;
  for (uint32_t i = 0; i < member::kUnlistedBlockLength; ++i) doc.WriteByte(first + i, value);
}

// An index other than kBodyWidthIndex means the height, so range checks are left to the callers.
const savemap::CField& BodyField(size_t index) {
  return index == kBodyWidthIndex ? mfield::kBodyWidth : mfield::kBodyHeight;
}

}  // namespace

// The null result is what sends ReadPart and StorePart on to their switches. The job is tested by
// itself because it stands in neither table.
const CChoiceField* ChoiceFieldOf(MemberPart part) {
  if (part == MemberPart::kJob) return &kJobChoice;
  if (const size_t slot = IndexOf(kEquipmentSlots, part); slot < kEquipmentSlotCount)
    return &kEquipmentSlots[slot].choice;
  if (const size_t type = IndexOf(kAppearanceTypes, part); type < kAppearanceTypeCount)
    return &kAppearanceTypes[type].choice;
  return nullptr;
}

// A part found in neither table yields the job's row, so check with ChoiceFieldOf first; otherwise
// a write through the reference would change the job.
size_t& ChoiceRow(CMemberValues& values, MemberPart part) {
  if (const size_t slot = IndexOf(kEquipmentSlots, part); slot < kEquipmentSlotCount)
    return values.equipment[slot];
  if (const size_t type = IndexOf(kAppearanceTypes, part); type < kAppearanceTypeCount)
    return values.appearance[type];
  return values.job;
}

// The cast only lets the other overload do the lookup; the row is returned by value, so the const
// values stay unchanged.
size_t ChoiceRow(const CMemberValues& values, MemberPart part) {
  return ChoiceRow(const_cast<CMemberValues&>(values), part);
}

// The sex comes from values.female, while StoreChoice uses the entry's flag. The two agree once
// the sex part has been stored.
std::optional<uint32_t> ChoiceValue(const CMemberValues& values, MemberPart part) {
  const CChoiceField* choice = ChoiceFieldOf(part);
  if (choice == nullptr) return std::nullopt;
  const size_t row = ChoiceRow(values, part);
  if (row >= choice->table().size()) return std::nullopt;
  return choice->table()[row].Value(values.female);
}

std::string ListedName(const CSaveData& doc, const CStatus& entry) { return doc.ReadName(entry.memberBase); }

std::vector<CListedMember> ListMembers(const CSaveData& doc) {
  std::vector<CListedMember> members;
  for (uint32_t k = 0; k < savemap::kMemberCount; ++k) {
    const uint32_t base = savemap::MemberBase(k);
    std::string name = doc.ReadName(base);
    // The game fills the records from the front, so an empty name ends the party.
    if (name.empty()) break;
    // The sex is taken from the shared skin and eye byte once, here; ReadPart later reports the
    // entry's flag without looking at the byte again.
    const int32_t female = (doc.ReadByte(base + member::kSkinEyes) & member::kFemaleBit) != 0 ? 1 : 0;
    members.push_back({std::move(name), CStatus(base, female)});
  }
  return members;
}

void ReadPart(const CSaveData& doc, const CStatus& entry, MemberPart part, CMemberValues& values) {
  const uint32_t base = entry.memberBase;
  if (const CChoiceField* choice = ChoiceFieldOf(part)) {
    ChoiceRow(values, part) = ReadChoice(doc, entry, *choice);
    return;
  }
  switch (part) {
    case MemberPart::kName:
      // Bytes after the first zero are copied too, so storing an unedited name puts back the same
      // field.
      for (uint32_t i = 0; i < member::kNameLength; ++i)
        values.name[i] = doc.ReadByte(base + member::kName + i);
      break;
    case MemberPart::kSex:
      values.female = IsFemale(entry);
      break;
    case MemberPart::kStrongestBlock:
      values.strongestBlock = false;  // every member shown starts with both boxes clear
      break;
    case MemberPart::kNormalBlock:
      values.normalBlock = false;
      break;
    case MemberPart::kStatus:
      // Reads the number directly, since show returns text; a null show only marks a row whose
      // value is left as it was.
      for (size_t i = 0; i < kStatusRowCount; ++i)
        if (kStatusRows[i].show != nullptr) values.status[i] = Read(doc, base, kStatusRows[i].field);
      break;
    case MemberPart::kLearnedSkills: {
      // Each byte read once for the eight flags it holds.
      unsigned char bytes[member::kLearnedSkillBytes];
      for (uint32_t b = 0; b < member::kLearnedSkillBytes; ++b)
        bytes[b] = doc.ReadByte(base + member::kLearnedSkills + b);
      // Record 17, for example, tests byte 2 with mask 0x40.
      for (size_t i = 0; i < kSkillRecordCount; ++i)
        values.learned[i] = (bytes[kSkillRecords[i].byteIndex] & SkillBitMask(kSkillRecords[i])) != 0;
      break;
    }
    case MemberPart::kBodyWidth:
    case MemberPart::kBodyHeight: {
      const size_t index = part == MemberPart::kBodyWidth ? kBodyWidthIndex : kBodyHeightIndex;
      values.body[index] = Read(doc, base, BodyField(index));
      break;
    }
    default:
      break;
  }
}

void StorePart(CSaveData& doc, CStatus& entry, MemberPart part, const CMemberValues& values) {
  const uint32_t base = entry.memberBase;
  if (const CChoiceField* choice = ChoiceFieldOf(part)) {
    StoreChoice(doc, entry, *choice, ChoiceRow(values, part));
    return;
  }
  switch (part) {
    case MemberPart::kName:
      if (values.name[0] == 0) break;  // a cleared name box keeps the stored name
      for (uint32_t i = 0; i < member::kNameLength; ++i)
        doc.WriteByte(base + member::kName + i, values.name[i]);
      break;
    case MemberPart::kSex:
      // The save's own sex bit changes later, when a skin row other than 0 is stored: row 3 writes
      // 4 for a male and 5 for a female.
      entry.female = values.female ? 1 : 0;
      break;
    case MemberPart::kStrongestBlock:
      if (values.strongestBlock) FillUnlistedBlock(doc, entry, 0xFF);
      break;
    // A clear box writes nothing. With both boxes set in StoreMember, this part runs second and
    // the block ends up as 0.
    case MemberPart::kNormalBlock:
      if (values.normalBlock) FillUnlistedBlock(doc, entry, 0);
      break;
    case MemberPart::kStatus:
      for (size_t i = 0; i < kStatusRowCount; ++i) {
        const CStatusRow& row = kStatusRows[i];
        // Clamped again here because callers can fill values.status without SetStatusText; 150 in
        // a row limited to 99 is stored as 99.
        if (row.store != nullptr)
          row.store(doc, base, row, Clamp(values.status[i], row.field.minimum, row.field.maximum));
      }
      break;
    case MemberPart::kLearnedSkills: {
      // The records cover every bit of the field, so each byte is built from them alone.
      unsigned char bytes[member::kLearnedSkillBytes] = {};
      for (size_t i = 0; i < kSkillRecordCount; ++i)
        if (values.learned[i]) bytes[kSkillRecords[i].byteIndex] |= SkillBitMask(kSkillRecords[i]);
      for (uint32_t b = 0; b < member::kLearnedSkillBytes; ++b)
        doc.WriteByte(base + member::kLearnedSkills + b, bytes[b]);
      break;
    }
    case MemberPart::kBodyWidth:
    case MemberPart::kBodyHeight: {
      const size_t index = part == MemberPart::kBodyWidth ? kBodyWidthIndex : kBodyHeightIndex;
      const savemap::CField& field = BodyField(index);
      doc.WriteField(field, Clamp(values.body[index], field.minimum, field.maximum), base);
      break;
    }
    default:
      break;
  }
}

CMemberValues ReadPart(const CSaveData& doc, const CStatus& entry, MemberPart part) {
  CMemberValues values;
  ReadPart(doc, entry, part, values);
  return values;
}

CMemberValues ReadMember(const CSaveData& doc, const CStatus& entry) {
  CMemberValues values;
  for (MemberPart part : kMemberParts) ReadPart(doc, entry, part, values);
  return values;
}

// The order matters: the sex part updates the entry before the appearance parts look up their
// values by it.
void StoreMember(CSaveData& doc, CStatus& entry, const CMemberValues& values) {
  for (MemberPart part : kMemberParts) StorePart(doc, entry, part, values);
}

// The source is read completely before the first write. The target takes the source's sex, but
// keeps its own name, job or appearance field where the source's name is empty or the row is 0.
// Its unlisted block is also kept, because reading leaves both boxes clear.
void CopyMember(CSaveData& doc, const CStatus& from, CStatus& to) {
  StoreMember(doc, to, ReadMember(doc, from));
}

// A name that fills the field has no zero byte, so the loop may also end at the field's length.
std::string NameText(const CMemberValues& values) {
  std::string text;
  for (unsigned char byte : values.name) {
    if (byte == 0) break;
    text.push_back(static_cast<char>(byte));
  }
  return text;
}

void SetNameText(CMemberValues& values, const std::string& text) {
  // The longest front part that fits without splitting a UTF-8 sequence (the program's
  // code page): a cut never leaves half a character behind.
  const size_t length = Utf8CutLength(text, member::kNameLength);
  // Clears the tail of a longer earlier name. Empty text leaves the first byte 0, which StorePart
  // takes as no change.
  values.name.fill(0);
  for (size_t i = 0; i < length; ++i) values.name[i] = static_cast<unsigned char>(text[i]);
}

void SetStatusText(CMemberValues& values, size_t row, const char* text) {
  if (row >= kStatusRowCount) return;
  values.status[row] = ClampEntry(text, kStatusRows[row].field.minimum, kStatusRows[row].field.maximum);
}

void SetBodyText(CMemberValues& values, size_t index, const char* text) {
  // Needed before BodyField, which would take a wrong index for the height.
  if (index >= values.body.size()) return;
  values.body[index] = ClampEntry(text, BodyField(index).minimum, BodyField(index).maximum);
}

void SetStatusLimits(CMemberValues& values, bool strongest) {
  for (size_t i = 0; i < kStatusRowCount; ++i) {
    const CStatusRow& row = kStatusRows[i];
    if (row.minMaxFlag != 0) values.status[i] = strongest ? row.field.maximum : row.field.minimum;
  }
}

// Row 0 is accepted even where storing it writes nothing; picking it for the job means leaving the
// job alone.
bool SelectRow(CMemberValues& values, MemberPart part, size_t row) {
  const CChoiceField* choice = ChoiceFieldOf(part);
  if (choice == nullptr || row >= choice->table().size()) return false;
  ChoiceRow(values, part) = row;
  return true;
}

// Set values.female first: skin value 5 is row 3 for a female and in no row for a male. Only the
// row is kept, so changing the sex afterwards changes the value that will be stored.
bool SelectValue(CMemberValues& values, MemberPart part, uint32_t value) {
  const CChoiceField* choice = ChoiceFieldOf(part);
  if (choice == nullptr) return false;
  const CChoiceTable& rows = choice->table();
  for (size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].Value(values.female) == value) {
      ChoiceRow(values, part) = i;
      return true;
    }
  }
  return false;
}
