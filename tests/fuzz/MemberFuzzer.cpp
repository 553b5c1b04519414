// Fuzz target for the member model: arbitrary bytes become a save file (laid out as for the
// core target, see CFuzzInput in FuzzSupport.h; bit 7 of the mode byte stores the first
// listed member once as read), and a script then picks members, reads them, edits their
// values as the panel's editors do (typed names and numbers, rows and values picked from
// the tables, and raw values beyond every limit) and stores them back part by part, whole,
// or as a copy of another member.
//
// Besides the sanitizers, every store is held against the model's promises:
//   - only the member's own record (572 bytes from its base) changes, never the file's last
//     byte, the bytes in front of the game data or the zero byte behind the file;
//   - inside the record, exactly what the stored parts write: the name's bytes unless its
//     first is 0, the job's and the appearance's value of the picked row for the member's
//     sex (nothing for row 0), the picked item's id (65535 for row 0), a nibble of the skin
//     and eye byte without the other, the unlisted block filled, the learned-skill bits, and
//     every number field the value clamped to its limits;
//   - a name's bytes shown as UTF-16 and typed back as UTF-8 come back unchanged when
//     they were well-formed, and the UTF-16 comes back from its UTF-8 always;
//   - the bounds rule: a number field that reaches the file's last byte keeps all its bytes,
//     a byte string keeps those of its bytes that do.
// Reads give the field values under the bounds rule, the member list names the records up
// to the first without a name, and edits keep the values within their limits.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "FuzzSupport.h"
#include "character/ChoiceTables.h"
#include "character/MemberModel.h"
#include "character/SkillRecords.h"
#include "character/StatusRows.h"
#include "framework/UnicodeText.h"
#include "savedata/SaveData.h"
#include "savedata/SaveMap.h"

using namespace fuzz;
namespace member = savemap::member;
namespace mfield = savemap::member::field;

namespace {

constexpr int kStoreMemberCost = 4;
constexpr uint32_t kHighestBase = 0xFFFFFFFFu - savemap::kMemberSize;  // a record never wraps

// The choice parts as the member record lays them out, written down here from the save map
// rather than taken from the model: the table, the field, the bits of it that hold the value
// and whether row 0 (the empty slot) is stored.
struct CChoiceLayout {
  MemberPart part;
  const CChoiceTable& (*table)();
  savemap::CField field;
  uint32_t mask;
  bool storesRowZero;
};
const CChoiceLayout kChoiceLayouts[] = {
    {MemberPart::kJob, JobChoices, mfield::kCurrentJob, 0xFF, false},
    {MemberPart::kWeapon, WeaponChoices, mfield::kWeapon, 0xFFFF, true},
    {MemberPart::kShield, ShieldChoices, mfield::kShield, 0xFFFF, true},
    {MemberPart::kHead, HeadChoices, mfield::kHead, 0xFFFF, true},
    {MemberPart::kClothes, ClothesChoices, mfield::kClothes, 0xFFFF, true},
    {MemberPart::kHand, HandChoices, mfield::kHand, 0xFFFF, true},
    {MemberPart::kPants, PantsChoices, mfield::kPants, 0xFFFF, true},
    {MemberPart::kShoes, ShoesChoices, mfield::kShoes, 0xFFFF, true},
    {MemberPart::kAccessory, AccessoryChoices, mfield::kAccessory, 0xFFFF, true},
    {MemberPart::kHairStyle, HairStyleChoices, mfield::kHairStyle, 0xFF, false},
    {MemberPart::kHairColour, HairColourChoices, mfield::kHairColour, 0xFF, false},
    {MemberPart::kFace, FaceChoices, mfield::kFace, 0xFF, false},
    {MemberPart::kSkin, SkinChoices, mfield::kSkinEyes, member::kSkinBits, false},
    {MemberPart::kEye, EyeChoices, mfield::kSkinEyes, member::kEyeBits, false},
};

const CChoiceLayout* LayoutOf(MemberPart part) {
  for (const CChoiceLayout& layout : kChoiceLayouts)
    if (layout.part == part) return &layout;
  return nullptr;
}

const savemap::CField& BodyField(size_t index) {
  return index == 0 ? mfield::kBodyWidth : mfield::kBodyHeight;
}

uint32_t Clamped(uint32_t value, const savemap::CField& field) {
  return value > field.maximum ? field.maximum : value < field.minimum ? field.minimum : value;
}

// The record as a store must leave it: the bytes of [base, base + kMemberSize) of the open
// area, worked out from the model of the file before the store and the rules at the top.
class CExpectedRecord {
 public:
  CExpectedRecord(const CSaveData& doc, const CExpectedFile& file, uint32_t base)
      : doc_(doc), origin_(Origin(doc)), base_(base) {
    Take(file.Data(), file.Size());
  }

  // A byte string's byte, under the bound of one byte.
  void PutByte(uint32_t offset, unsigned char value) {
    if (Allowed(doc_, origin_, base_ + offset, 1) >= 0) bytes_[offset] = value;
  }
  // A number field, whole or not at all.
  void PutField(const savemap::CField& field, uint32_t value) {
    if (Allowed(doc_, origin_, base_ + field.offset, field.width) < 0) return;
    for (uint32_t i = 0; i < field.width; ++i)
      bytes_[field.offset + i] = static_cast<unsigned char>(value >> (8 * i));
  }
  uint32_t Field(const savemap::CField& field) const {
    uint32_t value = 0;
    for (uint32_t i = 0; i < field.width; ++i) value |= uint32_t{bytes_[field.offset + i]} << (8 * i);
    return value;
  }

  // The part stored for a member whose sex flag is female.
  void Store(MemberPart part, const CMemberValues& values, int32_t female) {
    if (const CChoiceLayout* layout = LayoutOf(part)) {
      const size_t row = ChoiceRow(values, part);
      const CChoiceTable& rows = layout->table();
      if (row >= rows.size() || (row == 0 && !layout->storesRowZero)) return;
      const uint32_t value = rows[row].Value(female == 1);
      PutField(layout->field, (Field(layout->field) & ~layout->mask) | (value & layout->mask));
      return;
    }
    switch (part) {
      case MemberPart::kName:
        if (values.name[0] != 0)
          for (uint32_t i = 0; i < member::kNameLength; ++i) PutByte(member::kName + i, values.name[i]);
        break;
      case MemberPart::kStrongestBlock:
      case MemberPart::kNormalBlock:
        if (part == MemberPart::kStrongestBlock ? values.strongestBlock : values.normalBlock)
          for (uint32_t i = 0; i < member::kUnlistedBlockLength; ++i)
            PutByte(member::kUnlistedBlock + i, part == MemberPart::kStrongestBlock ? 0xFF : 0);
        break;
      case MemberPart::kStatus:
        for (size_t i = 0; i < kStatusRowCount; ++i)
          if (kStatusRows[i].store != nullptr)
            PutField(kStatusRows[i].field, Clamped(values.status[i], kStatusRows[i].field));
        break;
      case MemberPart::kLearnedSkills: {
        unsigned char flags[member::kLearnedSkillBytes] = {};
        for (size_t i = 0; i < kSkillRecordCount; ++i)
          if (values.learned[i]) flags[kSkillRecords[i].byteIndex] |= SkillBitMask(kSkillRecords[i]);
        for (uint32_t b = 0; b < member::kLearnedSkillBytes; ++b)
          PutByte(member::kLearnedSkills + b, flags[b]);
        break;
      }
      case MemberPart::kBodyWidth:
      case MemberPart::kBodyHeight: {
        const savemap::CField& field = BodyField(part == MemberPart::kBodyWidth ? 0 : 1);
        PutField(field, Clamped(values.body[part == MemberPart::kBodyWidth ? 0 : 1], field));
        break;
      }
      default:  // the sex changes the entry only
        break;
    }
  }

  // The document's record against this one, byte by byte inside the file.
  void Expect() const { Expect(doc_.Bytes(), doc_.FileSize()); }

 private:
  // Plain loops over plain pointers: called functions would be sanitized and not inlined.
  NOT_FED_BACK void Take(const unsigned char* file, int64_t size) {
    for (int64_t i = 0; i < savemap::kMemberSize; ++i) {
      const int64_t p = origin_ + base_ + i;
      bytes_[i] = p >= 0 && p < size ? file[p] : 0;
    }
  }
  NOT_FED_BACK void Expect(const unsigned char* file, int64_t size) const {
    for (int64_t i = 0; i < savemap::kMemberSize; ++i) {
      const int64_t p = origin_ + base_ + i;
      if (p < 0 || p >= size || file[p] == bytes_[i]) continue;
      std::fprintf(
          stderr,
          "check failed (step %d): record byte %lld (file position %lld) holds %u, where %u belongs\n",
          g_step, static_cast<long long>(i), static_cast<long long>(p), file[p], bytes_[i]);
      std::abort();
    }
  }

  const CSaveData& doc_;
  int64_t origin_;
  uint32_t base_;
  unsigned char bytes_[savemap::kMemberSize];
};

struct CMemberRun : CFuzzRun {
  CStatus entry{savemap::MemberBase(0), 0};
  CStatus other{savemap::MemberBase(1), 0};
  CMemberValues values;
};

// Every status field that a store wrote lies within its limits.
void ExpectWithinLimits(const CSaveData& doc, uint32_t base) {
  for (const CStatusRow& row : kStatusRows) {
    if (row.store == nullptr || Allowed(doc, Origin(doc), base + row.field.offset, row.field.width) < 0)
      continue;
    const uint32_t value = doc.ReadField(row.field, base);
    FUZZ_CHECK(value >= row.field.minimum && value <= row.field.maximum);
  }
}

// Stores parts (or the whole member, or a copy: values as read from the other member) into
// run.entry, and holds the file against the promises.
template <typename StoreRoutine>
void StoreChecked(CMemberRun& run, const MemberPart* parts, size_t count, const CMemberValues& values,
                  StoreRoutine store) {
  CSaveData& doc = run.doc;
  run.expected.Settle(doc);
  const uint32_t base = run.entry.memberBase;
  CExpectedRecord record(doc, run.expected, base);
  int32_t female = run.entry.female;
  for (size_t i = 0; i < count; ++i) {
    record.Store(parts[i], values, female);
    if (parts[i] == MemberPart::kSex) female = values.female ? 1 : 0;
  }
  store();
  const bool statusStored = std::find(parts, parts + count, MemberPart::kStatus) != parts + count;
  FUZZ_CHECK(run.entry.female == female);
  FUZZ_CHECK(run.entry.memberBase == base);
  record.Expect();
  if (doc.IsLoaded()) {
    const int64_t first = Origin(doc) + base;
    // The file's last byte stays outside what the store may change.
    const int64_t last = std::min<int64_t>(first + savemap::kMemberSize, int64_t{doc.FileSize()} - 1);
    run.expected.ExpectMatchesOutside(doc, {{first, last}});
    if (statusStored) ExpectWithinLimits(doc, base);
  } else {
    run.expected.ExpectMatches(doc);
  }
  run.ends.Expect(doc);
}

void StoreMemberChecked(CMemberRun& run, const CMemberValues& values) {
  StoreChecked(run, kMemberParts.data(), kMemberPartCount, values,
               [&] { StoreMember(run.doc, run.entry, values); });
}

// The member list: records from the first up to the first without a name, each with its
// name and the sex of its skin byte.
void ExpectMemberList(const CSaveData& doc, const std::vector<CListedMember>& members) {
  FUZZ_CHECK(members.size() <= savemap::kMemberCount);
  for (size_t k = 0; k < members.size(); ++k) {
    const uint32_t base = savemap::MemberBase(static_cast<uint32_t>(k));
    FUZZ_CHECK(members[k].entry.memberBase == base);
    FUZZ_CHECK(!members[k].name.empty() && members[k].name == doc.ReadName(base));
    FUZZ_CHECK(members[k].entry.female == (doc.ReadByte(base + member::kSkinEyes) & member::kFemaleBit));
  }
  if (members.size() < savemap::kMemberCount)
    FUZZ_CHECK(doc.ReadName(savemap::MemberBase(static_cast<uint32_t>(members.size()))).empty());
}

MemberPart PickPart(Script& script) {
  return static_cast<MemberPart>(script.Byte() % (kMemberPartCount + 1));
}

CStatus PickEntry(Script& script, const CSaveData& doc) {
  const uint8_t how = script.Byte();
  const int32_t female = script.Byte() % 3;       // 2: a flag that is neither male nor female
  uint32_t base = savemap::MemberBase(how % 16);  // the records, and three behind the last
  if (how >= 192) {                               // a record that reaches the end of the file
    const int64_t fromEnd =
        int64_t{doc.FileSize()} - Origin(doc) - script.Little(2) % (savemap::kMemberSize + 64);
    if (fromEnd >= 0 && fromEnd <= kHighestBase) base = static_cast<uint32_t>(fromEnd);
  }
  return CStatus(base, female);
}

// The values read for the entry: each field as the bounds rule gives it from the file.
void ExpectRead(const CMemberRun& run, MemberPart part, const CMemberValues& values) {
  const CSaveData& doc = run.doc;
  const CStatus& entry = run.entry;
  const int64_t origin = Origin(doc);
  auto field = [&](const savemap::CField& f) {
    const int64_t p = Allowed(doc, origin, entry.memberBase + f.offset, f.width);
    return p < 0 ? 0u : run.expected.LittleAt(p, f.width);
  };
  switch (part) {
    case MemberPart::kName:
      for (uint32_t i = 0; i < member::kNameLength; ++i)
        FUZZ_CHECK(values.name[i] == field(savemap::Field(member::kName + i, 1)));
      break;
    case MemberPart::kStatus:
      for (size_t i = 0; i < kStatusRowCount; ++i)
        if (kStatusRows[i].show != nullptr) FUZZ_CHECK(values.status[i] == field(kStatusRows[i].field));
      break;
    case MemberPart::kBodyWidth:
    case MemberPart::kBodyHeight:
      FUZZ_CHECK(values.body[part == MemberPart::kBodyWidth ? 0 : 1] ==
                 field(BodyField(part == MemberPart::kBodyWidth ? 0 : 1)));
      break;
    default:
      if (const CChoiceLayout* layout = LayoutOf(part)) {
        // The first row whose value for the sex the field holds, else row 0.
        const uint32_t stored = field(layout->field) & layout->mask;
        const CChoiceTable& rows = layout->table();
        size_t wanted = 0;
        for (size_t r = rows.size(); r-- > 0;)
          if (rows[r].Value(entry.female == 1) == stored) wanted = r;
        FUZZ_CHECK(ChoiceRow(values, part) == wanted);
      }
      break;
  }
}

// One step of the script; returns what it cost of the budget.
int Step(CMemberRun& run, Script& script) {
  CSaveData& doc = run.doc;
  CMemberValues& values = run.values;
  int cost = 1;
  switch (script.Byte() % 12) {
    case 0: {  // pick the member to store into, or the one to copy from
      const bool other = script.Byte() & 1;
      (other ? run.other : run.entry) = PickEntry(script, doc);
      break;
    }
    case 1: {  // a listed member
      const std::vector<CListedMember> members = ListMembers(doc);
      ExpectMemberList(doc, members);
      const size_t k = script.Byte();
      if (k < members.size()) run.entry = members[k].entry;
      break;
    }
    case 2: {  // one part read, or the whole member
      const MemberPart part = PickPart(script);
      if (static_cast<size_t>(part) == kMemberPartCount) {
        values = ReadMember(doc, run.entry);
        for (MemberPart each : kMemberParts) ExpectRead(run, each, values);
      } else {
        ReadPart(doc, run.entry, part, values);
        ExpectRead(run, part, values);
      }
      break;
    }
    case 3: {  // a typed name: the longest front that fits and ends on a character boundary
      std::string text = script.Text();
      if (script.Byte() & 1) text = NameText(values) + text;  // typed behind the shown name
      SetNameText(values, text);
      size_t length = std::min(text.size(), size_t{member::kNameLength});
      auto continuation = [&](size_t i) { return (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80; };
      while (length > 0 && length < text.size() && continuation(length)) --length;
      for (size_t i = 0; i < member::kNameLength; ++i)
        FUZZ_CHECK(values.name[i] == (i < length ? static_cast<unsigned char>(text[i]) : 0));
      FUZZ_CHECK(NameText(values) == std::string(text.c_str(), std::min(length, std::strlen(text.c_str()))));
      // The name box's text: whatever the bytes, well-formed UTF-16 that comes back from its
      // UTF-8 unchanged; without a U+FFFD in it, the bytes themselves come back.
      for (const std::string& bytes : {text, NameText(values)}) {
        const std::u16string shown = Utf16FromUtf8(bytes);
        const std::string typedBack = Utf8FromUtf16(shown);
        FUZZ_CHECK(Utf16FromUtf8(typedBack) == shown);
        if (shown.find(kReplacementCharacter) == std::u16string::npos) FUZZ_CHECK(typedBack == bytes);
      }
      break;
    }
    case 4: {  // a typed status value
      const size_t row = script.Byte() % (kStatusRowCount + 2);
      const std::string text = script.Text();
      SetStatusText(values, row, text.c_str());
      if (row < kStatusRowCount) {
        const savemap::CField& field = kStatusRows[row].field;
        FUZZ_CHECK(values.status[row] >= field.minimum && values.status[row] <= field.maximum);
      }
      break;
    }
    case 5: {  // a typed body value
      const size_t index = script.Byte() % 3;
      const std::string text = script.Text();
      SetBodyText(values, index, text.c_str());
      if (index < 2) FUZZ_CHECK(values.body[index] <= BodyField(index).maximum);
      break;
    }
    case 6: {  // "最弱" / "最強"
      const bool strongest = script.Byte() & 1;
      SetStatusLimits(values, strongest);
      for (size_t i = 0; i < kStatusRowCount; ++i)
        if (kStatusRows[i].minMaxFlag != 0)
          FUZZ_CHECK(values.status[i] ==
                     (strongest ? kStatusRows[i].field.maximum : kStatusRows[i].field.minimum));
      break;
    }
    case 7: {  // a row picked from a drop-down, or the row of a value
      const MemberPart part = PickPart(script);
      const CChoiceLayout* layout = LayoutOf(part);
      const size_t rows = layout != nullptr ? layout->table().size() : 0;
      if (script.Byte() & 1) {
        const size_t row = script.Little(2) % (rows + 3);
        const size_t before = layout != nullptr ? ChoiceRow(values, part) : 0;
        const bool picked = SelectRow(values, part, row);
        FUZZ_CHECK(picked == (row < rows));
        if (layout != nullptr) FUZZ_CHECK(ChoiceRow(values, part) == (picked ? row : before));
        // The value that storing the row writes, for the sex of the values.
        const std::optional<uint32_t> value = ChoiceValue(values, part);
        const size_t now = layout != nullptr ? ChoiceRow(values, part) : rows;
        FUZZ_CHECK(value.has_value() == (now < rows));
        if (value) FUZZ_CHECK(*value == layout->table()[now].Value(values.female));
      } else {
        const size_t from = script.Little(2);
        const uint32_t value = from < rows ? layout->table()[from].Value(values.female) : script.Little(4);
        const bool found = SelectValue(values, part, value);
        if (from < rows) FUZZ_CHECK(found);
        if (found) {
          FUZZ_CHECK(layout != nullptr);
          FUZZ_CHECK(layout->table()[ChoiceRow(values, part)].Value(values.female) == value);
        }
      }
      break;
    }
    case 8: {  // raw values, beyond every limit
      switch (script.Byte() % 6) {
        case 0:
          values.female = script.Byte() & 1;
          values.strongestBlock = script.Byte() & 1;
          values.normalBlock = script.Byte() & 1;
          break;
        case 1:
          values.learned.flip(script.Little(2) % kSkillRecordCount);
          break;
        case 2:
          values.status[script.Byte() % kStatusRowCount] = script.Little(4);
          break;
        case 3:
          values.body[script.Byte() & 1] = script.Little(4);
          break;
        case 4:
          values.name[script.Byte() % member::kNameLength] = script.Byte();
          break;
        default: {
          const MemberPart part = kChoiceLayouts[script.Byte() % std::size(kChoiceLayouts)].part;
          ChoiceRow(values, part) = script.Little(4);
          break;
        }
      }
      break;
    }
    case 9: {  // one part stored, as its editor does on "決定"
      const MemberPart part = PickPart(script);
      StoreChecked(run, &part, 1, values, [&] { StorePart(doc, run.entry, part, values); });
      break;
    }
    case 10:  // the whole member stored
      StoreMemberChecked(run, values);
      cost = kStoreMemberCost;
      break;
    default: {  // "コピー" on the other member, "貼付" and "決定" on this one
      const CMemberValues copied = ReadMember(doc, run.other);
      StoreChecked(run, kMemberParts.data(), kMemberPartCount, copied,
                   [&] { CopyMember(doc, run.other, run.entry); });
      cost = kStoreMemberCost;
      break;
    }
  }
  run.ends.Expect(doc);
  return cost;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  CFuzzInput input = ReadInput(data, size);
  g_step = -1;
  CMemberRun run;
  AdoptChecked(run, std::move(input.file), input.area());
  run.ends.Expect(run.doc);

  int budget = kStepBudget;
  if (input.mode & 0x80) {  // the first listed member stored as read
    const std::vector<CListedMember> members = ListMembers(run.doc);
    ExpectMemberList(run.doc, members);
    if (!members.empty()) {
      run.entry = members[0].entry;
      StoreMemberChecked(run, ReadMember(run.doc, run.entry));
      budget -= kStoreMemberCost;
    }
  }
  Script steps(input.script, input.scriptSize);
  for (g_step = 0; budget > 0 && !steps.AtEnd(); ++g_step) budget -= Step(run, steps);
  run.expected.ExpectMatches(run.doc);
  return 0;
}
