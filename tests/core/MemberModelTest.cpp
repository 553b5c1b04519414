// The member model against the bytes the character panel leaves in a save: reading a
// member and storing it back, the clamps and the cases that store nothing, every kind of
// field at the end of the file, a sex change reaching the file through the skin colour,
// copying one member onto another, and the member list.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "SaveFixture.h"
#include "character/MemberModel.h"
#include "savedata/SaveData.h"
#include "savedata/SaveMap.h"

using fixture::kOpenSave;
using fixture::kOpenSuspend;
namespace member = savemap::member;

namespace {

// Member offsets as the save lays them out, typed here apart from the program's map.
constexpr uint32_t kJob = 80, kBlock = 88, kPoints = 244, kLines = 247, kSkills = 282, kName = 320;
constexpr uint32_t kClothes = 352, kPants = 354, kFace = 356, kHairStyle = 358, kHand = 360;
constexpr uint32_t kShoes = 362, kHead = 364, kWeapon = 366, kShield = 368, kAccessory = 370;
constexpr uint32_t kSkinEyes = 372, kHairColour = 373, kBodyWidth = 376, kBodyHeight = 378;

void Put(CSaveData& doc, uint32_t offset, uint32_t width, uint32_t value) {
  doc.WriteValue(offset, width, value);
}

// A member whose every value the panel knows and keeps as it is: levels, experience and
// skill lines inside their limits, a listed job, items of each slot's catalogue and
// appearance types of the member's sex. Everything else keeps the fixture's random bytes.
void WriteKnownMember(CSaveData& doc, uint32_t base, bool female, uint32_t seed) {
  const char name[] = "Ab\xE3\x83\xAD";  // ends early: the rest of the field keeps its bytes
  for (uint32_t i = 0; i < 6; ++i) doc.WriteByte(base + kName + i, static_cast<unsigned char>(name[i]));
  Put(doc, base + kJob, 1, seed % 13);
  for (uint32_t j = 0; j < 13; ++j) {
    Put(doc, base + 2 + j, 1, 1 + (seed + j) % 99);
    Put(doc, base + 28 + 4 * j, 4, (seed * 7919u + j * 1000003u) % 100000000u);
  }
  Put(doc, base + kPoints, 1, (seed * 13) % 256);
  for (uint32_t l = 0; l < 26; ++l) Put(doc, base + kLines + l, 1, (seed + 3 * l) % 101);
  const uint32_t items[][2] = {{kWeapon, 19050}, {kShield, 21397}, {kHead, 12917},  {kClothes, 13039},
                               {kHand, 15190},   {kPants, 16390},  {kShoes, 17091}, {kAccessory, 0xFFFF}};
  for (const auto& item : items) Put(doc, base + item[0], 2, item[1]);
  Put(doc, base + kHairStyle, 1, female ? 46 : 53);  // type 1 / special 01
  Put(doc, base + kFace, 1, female ? 61 : 64);       // type 1 either way
  Put(doc, base + kHairColour, 1, 169);
  Put(doc, base + kSkinEyes, 1, female ? 0x35 : 0x7E);  // skin type 3 / 8, eyes type 4 / 8
  Put(doc, base + kBodyWidth, 2, 65535);
  Put(doc, base + kBodyHeight, 2, seed);
}

// Positions (file positions) where two snapshots differ.
std::vector<size_t> Changed(const std::vector<unsigned char>& before, const CSaveData& doc) {
  std::vector<size_t> changed;
  const std::vector<unsigned char> after = fixture::Snapshot(doc);
  for (size_t p = 0; p < before.size(); ++p)
    if (before[p] != after[p]) changed.push_back(p);
  return changed;
}

std::vector<size_t> Range(size_t first, size_t count) {
  std::vector<size_t> positions;
  for (size_t i = 0; i < count; ++i) positions.push_back(first + i);
  return positions;
}

}  // namespace

// ---------------------------------------------------------------------------------------
// Reading and storing

struct PlaceCase {
  uint32_t header;
  SaveArea area;
  uint32_t member;
  bool female;
};

void PrintTo(const PlaceCase& c, std::ostream* os) {
  *os << "header " << c.header << (c.area == kOpenSuspend ? ", suspend data" : ", save data") << ", member "
      << c.member << (c.female ? ", female" : ", male");
}

class ReadThenStore : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(ReadThenStore, WritesTheSameBytesForARecordInsideTheLimits) {
  const PlaceCase& c = GetParam();
  CSaveData doc = fixture::Loaded(c.header, c.area);
  ASSERT_TRUE(doc.IsLoaded());
  const uint32_t base = savemap::MemberBase(c.member);
  WriteKnownMember(doc, base, c.female, 17 + c.member);
  CStatus entry(base, c.female ? 1 : 0);
  const auto before = fixture::Snapshot(doc);

  const CMemberValues values = ReadMember(doc, entry);
  StoreMember(doc, entry, values);
  EXPECT_EQ(Changed(before, doc), std::vector<size_t>{});
  EXPECT_EQ(entry.female, c.female ? 1 : 0);

  // What was read is what the editors show.
  EXPECT_EQ(NameText(values), "Ab\xE3\x83\xAD");
  EXPECT_EQ(values.job, (17 + c.member) % 13 + 1u);
  EXPECT_EQ(values.equipment[0], 1u);  // the first weapon, 19050
  EXPECT_EQ(ChoiceValue(values, MemberPart::kWeapon), 19050u);
  EXPECT_EQ(ChoiceValue(values, MemberPart::kHairStyle), c.female ? 46u : 53u);
  EXPECT_EQ(values.equipment[7], 0u);                   // nothing on
  EXPECT_EQ(values.appearance[3], c.female ? 3u : 8u);  // skin
  EXPECT_EQ(values.appearance[4], c.female ? 4u : 8u);  // eyes
  EXPECT_EQ(values.body[kBodyWidthIndex], 65535u);
  EXPECT_FALSE(values.strongestBlock || values.normalBlock);
}

INSTANTIATE_TEST_SUITE_P(Places, ReadThenStore,
                         ::testing::Values(PlaceCase{0, kOpenSave, 0, false},
                                           PlaceCase{154, kOpenSave, 5, true},
                                           PlaceCase{500, kOpenSuspend, 12, false},
                                           PlaceCase{0, kOpenSuspend, 3, true}));

// Whatever a record holds, "決定" without an edit settles it in one go: a second read and
// store of the same member changes nothing, and what was stored reads back as stored.
TEST(StoreMember, ASecondDecideChangesNothingOnAnyRecord) {
  for (uint32_t seed = 1; seed <= 40; ++seed) {
    SCOPED_TRACE(seed);
    CSaveData doc;
    ASSERT_TRUE(doc.Adopt(fixture::SaveImage(seed % 3 == 0 ? 500 : 0, fixture::kSaveSize, seed),
                          seed % 2 == 0 ? kOpenSuspend : kOpenSave));
    const uint32_t base = savemap::MemberBase(seed % savemap::kMemberCount);
    CStatus entry(base, (doc.ReadByte(base + kSkinEyes) & 1) != 0 ? 1 : 0);
    const CMemberValues first = ReadMember(doc, entry);
    StoreMember(doc, entry, first);
    const auto once = fixture::Snapshot(doc);
    const CMemberValues second = ReadMember(doc, entry);
    StoreMember(doc, entry, second);
    EXPECT_EQ(Changed(once, doc), std::vector<size_t>{});
    EXPECT_EQ(second.status, ReadMember(doc, entry).status);
    EXPECT_EQ(second.learned, first.learned);
    EXPECT_EQ(second.name, first.name);
  }
}

// One edit each, as a user makes it in an editor, and the bytes "決定" leaves.
TEST(StoreMember, ClampsAndStoresNothingWhereTheEditorsDo) {
  struct Case {
    const char* what;
    std::function<void(CSaveData&, uint32_t)> prepare;  // bytes of the record before
    std::function<void(CMemberValues&)> edit;
    uint32_t offset, width, expected;  // the field afterwards
  };
  auto put = [](uint32_t offset, uint32_t width, uint32_t value) {
    return [=](CSaveData& doc, uint32_t base) { Put(doc, base + offset, width, value); };
  };
  auto none = [](CSaveData&, uint32_t) {};
  auto keep = [](CMemberValues&) {};
  const Case cases[] = {
      {"level typed 150", none, [](CMemberValues& v) { SetStatusText(v, 1, "150"); }, 2, 1, 99},
      {"level typed -5", none, [](CMemberValues& v) { SetStatusText(v, 25, "-5"); }, 14, 1, 99},
      {"level typed abc", none, [](CMemberValues& v) { SetStatusText(v, 3, "abc"); }, 3, 1, 1},
      {"experience typed abc", none, [](CMemberValues& v) { SetStatusText(v, 2, "abc"); }, 28, 4, 0},
      {"experience beyond 32 bits", none, [](CMemberValues& v) { SetStatusText(v, 26, "99999999999"); }, 76,
       4, 99999999},
      {"skill line typed ' 42x'", none, [](CMemberValues& v) { SetStatusText(v, 52, " 42x"); }, 272, 1, 42},
      {"a level of 0 read and stored", put(5, 1, 0), keep, 5, 1, 1},
      {"skill line 200 read and stored", put(250, 1, 200), keep, 250, 1, 100},
      {"experience above the limit read and stored", put(40, 4, 0xFFFFFFFF), keep, 40, 4, 99999999},
      {"body width 70000", none, [](CMemberValues& v) { SetBodyText(v, kBodyWidthIndex, "70000"); },
       kBodyWidth, 2, 65535},
      {"body height negative", none, [](CMemberValues& v) { SetBodyText(v, kBodyHeightIndex, "-1"); },
       kBodyHeight, 2, 65535},
      {"body width empty", none, [](CMemberValues& v) { SetBodyText(v, kBodyWidthIndex, ""); }, kBodyWidth, 2,
       0},
      {"name cleared", put(kName, 4, 0x44434241), [](CMemberValues& v) { SetNameText(v, ""); }, kName, 4,
       0x44434241},
      {"job 13 unknown", put(kJob, 1, 13), keep, kJob, 1, 13},
      {"job 254 unknown", put(kJob, 1, 254), keep, kJob, 1, 254},
      {"job 255", put(kJob, 1, 255), keep, kJob, 1, 255},
      {"job set to 不明", put(kJob, 1, 4), [](CMemberValues& v) { SelectRow(v, MemberPart::kJob, 0); }, kJob,
       1, 4},
      {"job 12 kept", put(kJob, 1, 12), keep, kJob, 1, 12},
      {"weapon in a catalogue gap", put(kWeapon, 2, 19056), keep, kWeapon, 2, 0xFFFF},
      {"shield id in the weapon slot", put(kWeapon, 2, 21000), keep, kWeapon, 2, 0xFFFF},
      {"weapon id 0", put(kWeapon, 2, 0), keep, kWeapon, 2, 0xFFFF},
      {"weapon picked by id", none,
       [](CMemberValues& v) { ASSERT_TRUE(SelectValue(v, MemberPart::kWeapon, 20918)); }, kWeapon, 2, 20918},
      {"hair style 50 unknown", put(kHairStyle, 1, 50), keep, kHairStyle, 1, 50},
      {"hair colour set to 不明", put(kHairColour, 1, 160),
       [](CMemberValues& v) { SelectRow(v, MemberPart::kHairColour, 0); }, kHairColour, 1, 160},
      {"male eyes 0x92 unknown, skin type 1", put(kSkinEyes, 1, 0x92),
       [](CMemberValues& v) { SelectRow(v, MemberPart::kSkin, 1); }, kSkinEyes, 1, 0x90},
      {"block strongest", none, [](CMemberValues& v) { v.strongestBlock = true; }, kBlock + 155, 1, 0xFF},
      {"block both ticked ends 0", none,
       [](CMemberValues& v) {
         v.strongestBlock = true;
         v.normalBlock = true;
       },
       kBlock, 4, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CSaveData doc = fixture::Loaded(154);
    const uint32_t base = savemap::MemberBase(2);
    WriteKnownMember(doc, base, false, 5);
    c.prepare(doc, base);
    CStatus entry(base, 0);
    CMemberValues values = ReadMember(doc, entry);
    c.edit(values);
    StoreMember(doc, entry, values);
    EXPECT_EQ(doc.ReadValue(base + c.offset, c.width), c.expected);
  }
}

TEST(StoreMember, FemaleSkinAndEyesShareByte372) {
  // A female member with 0x35: skin type 3, eyes type 4.
  CSaveData doc = fixture::Loaded();
  const uint32_t base = savemap::MemberBase(0);
  WriteKnownMember(doc, base, true, 1);
  CStatus entry(base, 1);
  CMemberValues values = ReadMember(doc, entry);
  ASSERT_EQ(values.appearance[3], 3u);
  ASSERT_EQ(values.appearance[4], 4u);
  SelectRow(values, MemberPart::kEye, 2);
  StoreMember(doc, entry, values);
  EXPECT_EQ(doc.ReadByte(base + kSkinEyes), 0x15);
  SelectRow(values, MemberPart::kSkin, 0);  // "不明" keeps the skin nibble
  Put(doc, base + kSkinEyes, 1, 0x35);
  StoreMember(doc, entry, values);
  EXPECT_EQ(doc.ReadByte(base + kSkinEyes), 0x15);
}

// The sex selector writes no byte: its flag reaches the file through the skin colour, and
// the other appearance types are stored with the value of the new sex.
TEST(StoreMember, SexChangeReachesTheFileThroughTheSkin) {
  struct Case {
    bool fromFemale;
    size_t skinRow;  // 0: the skin left on "不明"
    unsigned char skinEyes, hairStyle, face;
  };
  const Case cases[] = {
      {true, 3, 0x34, 46, 64},   // female type 3 (0x35) becomes male type 3; type 7 / type 1 male values
      {false, 8, 0x7F, 45, 61},  // male type 8 (0x7E) becomes female type 8; type 7 / type 1 female values
      {true, 0, 0x35, 46, 64},   // skin "不明": the sex bit stays female in the file
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fromFemale ? "to male" : "to female");
    CSaveData doc = fixture::Loaded(500);
    const uint32_t base = savemap::MemberBase(4);
    WriteKnownMember(doc, base, c.fromFemale, 2);
    Put(doc, base + kHairStyle, 1, c.fromFemale ? 45 : 46);  // type 7 of the old sex
    CStatus entry(base, c.fromFemale ? 1 : 0);
    CMemberValues values = ReadMember(doc, entry);
    ASSERT_EQ(values.appearance[0], 7u);
    values.female = !c.fromFemale;
    SelectRow(values, MemberPart::kSkin, c.skinRow);
    StoreMember(doc, entry, values);
    EXPECT_EQ(entry.female, c.fromFemale ? 0 : 1);
    EXPECT_EQ(doc.ReadByte(base + kSkinEyes), c.skinEyes);
    EXPECT_EQ(doc.ReadByte(base + kHairStyle), c.hairStyle);
    EXPECT_EQ(doc.ReadByte(base + kFace), c.face);
  }
}

// The bounds rule for each kind of field of the last member, cut by the end of the file:
// a number is written whole or not at all, byte strings byte by byte up to the bound.
TEST(StoreMember, EachKindOfFieldAtTheEndOfTheFile) {
  struct Case {
    const char* what;
    uint32_t end;  // the file ends this many bytes after the member base
    std::function<void(CMemberValues&)> edit;
    uint32_t firstChanged, changedCount;  // offsets from the member base
  };
  const Case cases[] = {
      {"experience straddling", 28 + 4, [](CMemberValues& v) { v.status[2] = 12345; }, 0, 0},
      {"experience just inside", 28 + 5, [](CMemberValues& v) { v.status[2] = 0x01020304; }, 28, 4},
      {"block cut", 100, [](CMemberValues& v) { v.strongestBlock = true; }, 88, 11},
      {"learned skills cut", 290, [](CMemberValues& v) { v.learned.set(); }, 282, 7},
      {"name cut", 325, [](CMemberValues& v) { SetNameText(v, "ZYXWVUTSRQ"); }, 320, 4},
      {"weapon straddling", 367, [](CMemberValues& v) { SelectRow(v, MemberPart::kWeapon, 2); }, 0, 0},
      {"skin byte is the last", 373, [](CMemberValues& v) { SelectRow(v, MemberPart::kSkin, 2); }, 0, 0},
      {"skin byte inside", 374, [](CMemberValues& v) { SelectRow(v, MemberPart::kSkin, 2); }, 372, 1},
      {"body height straddling", 379, [](CMemberValues& v) { v.body[kBodyHeightIndex] = 300; }, 0, 0},
      {"body height inside", 381, [](CMemberValues& v) { v.body[kBodyHeightIndex] = 0x0102; }, 378, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const uint32_t base = savemap::MemberBase(12);
    std::vector<unsigned char> bytes = fixture::SaveImage(0, base + c.end);
    // Bytes the edits below change whenever they are written.
    auto fill = [&](uint32_t offset, size_t count, unsigned char value) {
      for (size_t p = base + offset; p < base + offset + count && p < bytes.size(); ++p) bytes[p] = value;
    };
    fill(kBlock, 156, 0x11);
    fill(kSkills, 38, 0x00);
    fill(kSkinEyes, 1, 0x00);
    CSaveData doc;
    ASSERT_TRUE(doc.Adopt(bytes, kOpenSave));
    CStatus entry(base, 0);
    CMemberValues values = ReadMember(doc, entry);
    // Fields past the end read as 0 (and 0 matches no catalogue).
    if (c.end <= 367) {
      EXPECT_EQ(values.equipment[0], 0u);
    }
    StoreMember(doc, entry, values);
    // Storing what was read rewrites the fields inside with their own bytes, except the
    // ones whose stored values the panel does not keep (random levels are clamped).
    const auto afterPlainStore = fixture::Snapshot(doc);
    c.edit(values);
    StoreMember(doc, entry, values);
    EXPECT_EQ(Changed(afterPlainStore, doc), Range(base + c.firstChanged, c.changedCount));
    EXPECT_EQ(doc.Bytes()[doc.FileSize() - 1], bytes.back());  // the last byte is never written
  }
}

TEST(SetNameText, CutsLongNamesAtACharacterBoundary) {
  struct Case {
    std::string text;
    std::vector<unsigned char> field;
  };
  const Case cases[] = {
      {"ABCDEFGHIJ", {'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J'}},
      {"ABCDEFGHIJKL", {'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J'}},
      // Four 3-byte characters: the fourth would straddle the tenth byte.
      {"\xE3\x83\xAD\xE3\x83\xAD\xE3\x83\xAD\xE3\x83\xAD",
       {0xE3, 0x83, 0xAD, 0xE3, 0x83, 0xAD, 0xE3, 0x83, 0xAD, 0}},
      {"A", {'A', 0, 0, 0, 0, 0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    CMemberValues values;
    values.name.fill(0x77);
    SetNameText(values, c.text);
    EXPECT_EQ(std::vector<unsigned char>(values.name.begin(), values.name.end()), c.field) << c.text;
  }
}

TEST(SetStatusLimits, WeakestAndStrongestRows) {
  CMemberValues values;
  SetStatusLimits(values, false);
  EXPECT_EQ(values.status[0], 0u);
  EXPECT_EQ(values.status[1], 1u);
  EXPECT_EQ(values.status[2], 0u);
  EXPECT_EQ(values.status[52], 0u);
  SetStatusLimits(values, true);
  EXPECT_EQ(values.status[0], 255u);
  EXPECT_EQ(values.status[25], 99u);
  EXPECT_EQ(values.status[26], 99999999u);
  EXPECT_EQ(values.status[27], 100u);
}

// ---------------------------------------------------------------------------------------
// Copying and the member list

TEST(CopyMember, CarriesEveryShownValueAndNothingElse) {
  CSaveData doc = fixture::Loaded(154, kOpenSuspend);
  const uint32_t a = savemap::MemberBase(1), b = savemap::MemberBase(6);
  WriteKnownMember(doc, a, true, 40);
  CStatus from(a, 1), to(b, 0);
  const auto before = fixture::Snapshot(doc);
  const uint32_t origin = 154 + savemap::kSuspendAreaBase;

  CopyMember(doc, from, to);
  EXPECT_EQ(to.female, 1);
  const auto after = fixture::Snapshot(doc);
  // Within B's record the shown fields take A's bytes, the name's all ten of them; the
  // unlisted block (no box ticked) and the bytes no editor names keep B's.
  struct Span {
    uint32_t first, count;
  };
  const Span shown[] = {{2, 13},       {28, 52},       {kJob, 1},      {kPoints, 1}, {kLines, 26},
                        {kSkills, 38}, {kName, 10},    {kClothes, 4},  {kFace, 1},   {kHairStyle, 1},
                        {kHand, 12},   {kSkinEyes, 2}, {kBodyWidth, 4}};
  std::vector<bool> inShown(savemap::kMemberSize, false);
  for (const Span& s : shown)
    for (uint32_t i = 0; i < s.count; ++i) inShown[s.first + i] = true;
  for (size_t p = 0; p < after.size(); ++p) {
    const bool inB = p >= origin + b && p < origin + b + savemap::kMemberSize;
    if (inB && inShown[p - origin - b]) {
      EXPECT_EQ(after[p], before[p - b + a]) << "member offset " << p - origin - b;
    } else {
      EXPECT_EQ(after[p], before[p]) << "file position " << p;
    }
  }
}

TEST(ListMembers, StopsAtTheFirstEmptyNameAndTakesTheSexFromBit0) {
  CSaveData doc = fixture::Loaded();
  for (uint32_t k = 0; k < savemap::kMemberCount; ++k) {
    const uint32_t base = savemap::MemberBase(k);
    doc.WriteByte(base + kName, static_cast<unsigned char>('A' + k));
    doc.WriteByte(base + kName + 1, 0);
    doc.WriteByte(base + kSkinEyes, k % 2 == 0 ? 0x03 : 0x02);
  }
  doc.WriteByte(savemap::kItemBagIds - 136 + kName, 'Z');  // no fourteenth record
  std::vector<CListedMember> members = ListMembers(doc);
  ASSERT_EQ(members.size(), 13u);
  EXPECT_EQ(members[12].name, "M");
  EXPECT_EQ(members[12].entry.memberBase, 7000u);
  EXPECT_EQ(members[0].entry.female, 1);
  EXPECT_EQ(members[1].entry.female, 0);

  doc.WriteByte(savemap::MemberBase(2) + kName, 0);
  members = ListMembers(doc);
  ASSERT_EQ(members.size(), 2u);
  EXPECT_EQ(members[1].name, "B");

  EXPECT_TRUE(ListMembers(CSaveData()).empty());
}
