// The fixed tables of the character editor: jobs, status rows, equipment catalogues,
// learned-skill records and appearance types. The catalogues' id lists are held against
// the id runs that the bag fill commands write, typed in independently below.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <iterator>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "SaveFixture.h"
#include "character/EquipmentCatalogues.h"
#include "character/HumanTypeTables.h"
#include "character/JobTable.h"
#include "character/SkillRecords.h"
#include "character/StatusRows.h"
#include "savedata/SaveData.h"
#include "savedata/SaveMap.h"

namespace {

// A name field must hold its text and end in a zero inside the field.
template <size_t N>
size_t TerminatedLength(const char (&field)[N]) {
  // memchr looks at no more than N bytes, so a field without a zero gives N instead of a read past
  // the array. Callers compare the result with the field's size: a smaller result proves a
  // terminator, and 0 means an empty text.
  const void* zero = std::memchr(field, 0, N);
  return zero ? static_cast<const char*>(zero) - field : N;
}

// ---------------------------------------------------------------------------------------
// Jobs and sex items

TEST(JobTable, IdsAndNamesInSelectorOrder) {
  struct Job {
    uint32_t id;
    const char* name;
  };
  // The 255 entry takes index 0, so each job id sits one index further on: id 0 is at index 1 and
  // id 12 at index 13.
  const Job expected[] = {
      {255, "不明"},          {0, "しゅごてんし"}, {1, "せんし"},     {2, "そうりょ"},
      {3, "まほうつかい"},    {4, "ぶとうか"},     {5, "とうぞく"},   {6, "たびげいにん"},
      {7, "バトルマスター"},  {8, "まほうせんし"}, {9, "パラディン"}, {10, "けんじゃ"},
      {11, "スーパースター"}, {12, "レンジャー"},
  };
  static_assert(std::size(kJobTable) == 14, "job count");
  // The loop indexes both arrays with one counter, so the typed list has to be as long as the
  // table before it starts. ASSERT leaves the test here if they differ.
  ASSERT_EQ(std::size(expected), kJobRowCount);
  for (size_t i = 0; i < kJobRowCount; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(kJobTable[i].id, expected[i].id);
    EXPECT_STREQ(kJobTable[i].name, expected[i].name);
    EXPECT_LT(TerminatedLength(kJobTable[i].name), sizeof kJobTable[i].name);
  }
}

TEST(JobTable, SexItems) {
  EXPECT_STREQ(kSexNames[0], "おとこ");
  EXPECT_STREQ(kSexNames[1], "おんな");
}

// ---------------------------------------------------------------------------------------
// Status rows

TEST(StatusRows, LabelsOfTheThreeGroups) {
  struct Label {
    size_t row;
    const char* label;
  };
  // The sampled rows include the edges of the groups: row 0 stands alone, rows 1 and 26 end the
  // Lv/Ex pairs, and rows 27 and 52 end the skill lines.
  const Label labels[] = {
      {0, "スキルポイント"},       {1, "Lv [しゅごてんし]"},
      {2, "Ex [しゅごてんし]"},    {15, "Lv [バトルマスター]"},
      {16, "Ex [バトルマスター]"}, {23, "Lv [スーパースター]"},
      {24, "Ex [スーパースター]"}, {25, "Lv [レンジャー]"},
      {26, "Ex [レンジャー]"},     {27, "剑スキル"},
      {29, "短剑スキル"},          {36, "ハンマー"},
      {37, "ブーメラン"},          {42, "しんこう心"},
      {52, "サバイバル"},
  };
  static_assert(std::size(kStatusRows) == 53, "status row count");
  for (const Label& l : labels) EXPECT_STREQ(kStatusRows[l.row].label, l.label) << "row " << l.row;
}

// Row 2j+1 and 2j+2 are named after job id j, which is table index j + 1.
TEST(StatusRows, JobRowsAreNamedAfterTheJobTable) {
  // For j = 7 the job is at table index 8, and its pair is rows 15 and 16. The last j, 12, reaches
  // rows 25 and 26, right before the skill lines.
  for (uint32_t j = 0; j < 13; ++j) {
    SCOPED_TRACE(j);
    // The names below are only meaningful if index j + 1 really holds job id j, so a reordered job
    // table stops the test here.
    ASSERT_EQ(kJobTable[j + 1].id, j);
    const std::string job = kJobTable[j + 1].name;
    // The std::string on the right makes this a comparison of text. Two char arrays would be
    // compared by address.
    EXPECT_EQ(kStatusRows[2 * j + 1].label, "Lv [" + job + "]");
    EXPECT_EQ(kStatusRows[2 * j + 2].label, "Ex [" + job + "]");
  }
}

TEST(StatusRows, FieldsAndLimitsOfEveryRow) {
  struct Field {
    uint32_t offset, width, minimum, maximum;
  };
  for (size_t r = 0; r < kStatusRowCount; ++r) {
    // The expected layout is computed from the row number. Odd rows up to 25 are single bytes from
    // offset 2, so row 25 is at 2 + 12 = 14. Even rows from 2 to 26 are four-byte fields from
    // offset 28, so row 26 is at 28 + 4 * 12 = 76. Rows 27 to 52 are single bytes from 247 to 272.
    Field f{};
    if (r == 0)
      f = {244, 1, 0, 255};
    else if (r <= 26 && r % 2 == 1)
      f = {2 + uint32_t(r - 1) / 2, 1, 1, 99};
    else if (r <= 26)
      f = {28 + 4 * (uint32_t(r - 2) / 2), 4, 0, 99999999};
    else
      f = {247 + uint32_t(r - 27), 1, 0, 100};
    const CStatusRow& row = kStatusRows[r];
    SCOPED_TRACE(r);
    EXPECT_EQ(row.field.offset, f.offset);
    EXPECT_EQ(row.field.width, f.width);
    EXPECT_EQ(row.field.minimum, f.minimum);
    EXPECT_EQ(row.field.maximum, f.maximum);
    EXPECT_EQ(row.minMaxFlag, 1);
    // Each row carries its own show and store functions as pointers. Because every row must point
    // to this pair, the tests below can call ShowValue and StoreValue directly and still speak for
    // what the rows do.
    EXPECT_EQ(row.show, &ShowValue);
    EXPECT_EQ(row.store, &StoreValue);
    EXPECT_GT(TerminatedLength(row.label), 0u);
    EXPECT_LT(TerminatedLength(row.label), sizeof row.label);
  }
  // Skill lines end right before the learned-skill flags begin.
  EXPECT_EQ(kStatusRows[52].field.offset, 272u);
  EXPECT_LT(kStatusRows[52].field.offset, savemap::member::kLearnedSkills);
}

// Stores each case's value through its row, then checks that exactly the row's bytes
// changed, little-endian, and that ShowValue reads the value back as plain decimal text.
TEST(StatusRows, StoreWritesOnlyTheRowsBytesAndShowReadsThemBack) {
  struct Case {
    size_t row;
    uint32_t value;
    const char* text;
  };
  // 0xFFFFFFFF is above row 26's maximum of 99999999 and is still expected back in full, so
  // StoreValue must not apply the row's limits; a caller that wants them has to check first.
  // 0x01020304 has four different bytes, so a wrong byte order would show.
  const Case cases[] = {
      {0, 255, "255"},
      {1, 99, "99"},
      {2, 99999999, "99999999"},
      {25, 1, "1"},
      {26, 0xFFFFFFFFu, "4294967295"},
      {27, 100, "100"},
      {52, 0, "0"},
      {14, 0x01020304u, "16909060"},
  };
  // Header and suspend area, so that area offsets and file positions differ.
  const uint32_t header = 154;
  CSaveData doc = fixture::Loaded(header, fixture::kOpenSuspend);
  ASSERT_TRUE(doc.IsLoaded());
  const uint32_t base = savemap::MemberBase(4);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    const CStatusRow& row = kStatusRows[c.row];
    // The document is shared by all cases and keeps earlier stores, so the comparison needs a
    // fresh copy before each one.
    const std::vector<unsigned char> before = fixture::Snapshot(doc);
    StoreValue(doc, base, row, c.value);
    const std::vector<unsigned char> after = fixture::Snapshot(doc);
    // StoreValue gets a base relative to the open area, while the snapshot is indexed by file
    // position. The header length and the start of the suspend area therefore have to be added
    // here and must not be passed to StoreValue.
    const uint32_t pos = header + savemap::kSuspendAreaBase + base + row.field.offset;
    // Walking the whole snapshot catches a stray write anywhere, not just beside the field. Inside
    // the field, byte p - pos holds bits 8 * (p - pos) and up: 0x01020304 must appear as 04 03 02
    // 01.
    for (size_t p = 0; p < after.size(); ++p) {
      if (p >= pos && p < pos + row.field.width)
        EXPECT_EQ(after[p], (c.value >> (8 * (p - pos))) & 0xFF) << "byte " << p;
      else if (after[p] != before[p])
        ADD_FAILURE() << "byte " << p << " changed outside the field";
    }
    EXPECT_EQ(ShowValue(doc, base, row), c.text);
  }
}

TEST(StatusRows, ShowReadsTheWholeFieldFromTheFile) {
  const CSaveData doc = fixture::Loaded();
  const uint32_t base = savemap::MemberBase(7);
  for (size_t r = 0; r < kStatusRowCount; ++r) {
    const CStatusRow& row = kStatusRows[r];
    // The expected number is rebuilt from all bytes of the field, lowest first, with no regard to
    // the row's limits. A file value outside minimum and maximum must therefore be shown as it is.
    // With no header and the save area open, base can index the file bytes directly.
    uint32_t v = 0;
    for (uint32_t k = 0; k < row.field.width; ++k)
      v |= uint32_t(doc.Bytes()[base + row.field.offset + k]) << (8 * k);
    EXPECT_EQ(ShowValue(doc, base, row), std::to_string(v)) << "row " << r;
  }
}

// The last member's record runs past the end of a short file: its level field still
// lies inside, its experience field straddles the end, its skill points lie beyond.
TEST(StatusRows, FieldsOutsideTheFileShowZeroAndAreNotWritten) {
  const uint32_t base = savemap::MemberBase(12);             // 7000
  const CStatusRow& level = kStatusRows[25];                 // + 14, 1 byte
  const CStatusRow& experience = kStatusRows[26];            // + 76, 4 bytes
  const CStatusRow& points = kStatusRows[0];                 // + 244
  // The size is 7000 + 76 + 2 = 7078. The level byte at 7014 is inside, the experience field
  // covers 7076 to 7079 and is cut in half, and the skill points at 7244 are beyond the end.
  const uint32_t size = base + experience.field.offset + 2;  // two of its four bytes exist
  CSaveData doc = fixture::Loaded(0, fixture::kOpenSave, size);
  ASSERT_TRUE(doc.IsLoaded());
  ASSERT_EQ(doc.FileSize(), size);
  // At least one of the two remaining experience bytes must be nonzero. Otherwise a partial read
  // would also show "0", and the check below could not tell it from a field that is refused as a
  // whole.
  ASSERT_NE(doc.ReadByte(base + experience.field.offset) | doc.ReadByte(base + experience.field.offset + 1),
            0);

  EXPECT_EQ(ShowValue(doc, base, level), std::to_string(doc.Bytes()[base + level.field.offset]));
  EXPECT_EQ(ShowValue(doc, base, experience), "0");
  EXPECT_EQ(ShowValue(doc, base, points), "0");

  // Comparing whole snapshots also covers the two experience bytes that do exist: a store that
  // does not fit must write nothing at all, not just the part that fits.
  const std::vector<unsigned char> before = fixture::Snapshot(doc);
  StoreValue(doc, base, experience, 12345678);
  StoreValue(doc, base, points, 7);
  EXPECT_EQ(fixture::Snapshot(doc), before);
  // A field that lies inside the same short file still takes a store, so the refusals above depend
  // on the field's position and not on the document as a whole.
  StoreValue(doc, base, level, 42);
  EXPECT_EQ(doc.Bytes()[base + level.field.offset], 42);
}

// ---------------------------------------------------------------------------------------
// Equipment catalogues

struct IdRun {
  // Both ends belong to the run, so a single id is written with from equal to to, as in {20291,
  // 20291}.
  uint32_t from, to;
};
struct Sample {
  uint32_t id;
  const char* name;
};
struct CatalogueCase {
  const char* slot;
  CEquipCatalogue catalogue;
  size_t count;             // row 0 included
  std::vector<IdRun> runs;  // the ids the bag fill command writes for this slot
  // The first sample must be the slot's first item and the last sample its last item, because the
  // name test also compares front() and back() with the end rows. The list must not be empty.
  std::vector<Sample> samples;
};

// Builds the expected data for each slot, used by the parameterised tests and by the uniqueness
// test. Count, runs and samples have to be changed together: the accessory runs give 36 + 3 + 13 =
// 52 ids, which with row 0 makes 53. Runs must stay in ascending order, since their expansion is
// compared in sequence.
std::vector<CatalogueCase> Catalogues() {
  return {
      {"weapon",
       WeaponCatalogue(),
       269,
       {{19050, 19055},
        {19057, 19071},
        {19150, 19168},
        {20000, 20029},
        {20100, 20124},
        {20200, 20216},
        {20291, 20291},
        {20293, 20293},
        {20300, 20321},
        {20400, 20419},
        {20493, 20496},
        {20500, 20523},
        {20600, 20621},
        {20700, 20719},
        {20800, 20822},
        {20900, 20918}},
       {{19050, "くだものナイフ"},
        {19057, "どくばり"},
        {19154, "ウォーハンマー改"},
        {20291, "キングアックス"},
        {20293, "てつのオノ"},
        {20320, "真グリンガムのムチ"},
        {20918, "セラフィムの弓"}}},
      {"shield",
       ShieldCatalogue(),
       46,
       {{21000, 21014},
        {21091, 21093},
        {21095, 21095},
        {21190, 21194},
        {21200, 21200},
        {21280, 21282},
        {21290, 21292},
        {21294, 21299},
        {21390, 21397}},
       {{21000, "戦士の盾"},
        {21095, "たまはがねの盾"},
        {21200, "せいきしの盾"},
        {21282, "ちからの盾改"},
        {21397, "大おやぶんの盾"}}},
      {"head",
       HeadCatalogue(),
       133,
       {{12170, 12171}, {12180, 12189}, {12191, 12195}, {12197, 12202}, {12204, 12209}, {12211, 12212},
        {12290, 12292}, {12295, 12296}, {12400, 12426}, {12428, 12434}, {12436, 12436}, {12480, 12480},
        {12491, 12503}, {12600, 12600}, {12700, 12702}, {12780, 12781}, {12785, 12785}, {12790, 12797},
        {12800, 12815}, {12900, 12904}, {12907, 12917}},
       {{12170, "きせきのかぶと"},
        {12418, "マジカルハット改"},
        {12431, "ヤンガスのかぶと"},
        {12480, "しんかんのぼうし"},
        {12917, "赤いアフロ"}}},
      {"clothes",
       ClothesCatalogue(),
       184,
       {{13000, 13007}, {13009, 13018}, {13020, 13028}, {13031, 13041}, {13080, 13080}, {13095, 13103},
        {13160, 13162}, {13170, 13190}, {13192, 13211}, {13290, 13292}, {13300, 13318}, {13320, 13320},
        {13324, 13329}, {13390, 13391}, {13490, 13491}, {13500, 13511}, {13513, 13522}, {13590, 13590},
        {13600, 13610}, {13612, 13627}, {13695, 13696}, {13700, 13701}, {13790, 13791}, {13793, 13794}},
       {{13000, "戦士のよろい"},
        {13039, "白いＴシャツ"},
        {13040, "ドクロのＴシャツ"},
        {13041, "しましまＴシャツ"},
        {13080, "ローレシアの服"},
        {13211, "ククールの服"},
        {13794, "トータスアーマー"}}},
      {"hand",
       HandCatalogue(),
       79,
       {{15000, 15005},
        {15007, 15010},
        {15013, 15043},
        {15045, 15045},
        {15047, 15048},
        {15091, 15097},
        {15100, 15103},
        {15105, 15109},
        {15190, 15190},
        {15200, 15200},
        {15280, 15286},
        {15291, 15299}},
       {{15000, "戦士のグローブ"},
        {15042, "モリーグローブ"},
        {15190, "レイドックグローブ"},
        {15299, "せいれいのこて"}}},
      {"pants",
       PantsCatalogue(),
       86,
       {{16093, 16095},
        {16100, 16100},
        {16103, 16104},
        {16191, 16191},
        {16200, 16200},
        {16202, 16224},
        {16228, 16237},
        {16240, 16241},
        {16243, 16246},
        {16248, 16248},
        {16251, 16252},
        {16255, 16263},
        {16283, 16283},
        {16286, 16291},
        {16300, 16313},
        {16316, 16319},
        {16390, 16390}},
       {{16093, "レイドックのズボン"}, {16241, "ミレーユのズボン"}, {16390, "アリーナタイツ"}}},
      {"shoes",
       ShoesCatalogue(),
       102,
       {{17091, 17096},
        {17100, 17120},
        {17140, 17143},
        {17150, 17150},
        {17152, 17152},
        {17155, 17155},
        {17158, 17160},
        {17163, 17173},
        {17176, 17179},
        {17181, 17189},
        {17191, 17199},
        {17300, 17300},
        {17302, 17303},
        {17391, 17392},
        {17394, 17398},
        {17400, 17417},
        {17419, 17421}},
       {{17091, "グランバニアのくつ"},
        {17178, "ハッサンのくつ"},
        {17300, "スパイクレガース"},
        {17421, "ミネアのサンダル"}}},
      {"accessory",
       AccessoryCatalogue(),
       53,
       {{18000, 18035}, {18038, 18040}, {18043, 18055}},
       {{18000, "ちからのゆびわ"},
        {18026, "はどくのリング"},
        {18043, "戦士の証"},
        {18055, "けっこんゆびわ"}}},
  };
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// CatalogueCase. Without it, a failure would print the parameter as raw bytes.
void PrintTo(const CatalogueCase& c, std::ostream* os) { *os << c.slot << " catalogue"; }

// Each TEST_P below runs once per slot, with that slot's expected data as its parameter.
class Catalogue : public ::testing::TestWithParam<CatalogueCase> {};

TEST_P(Catalogue, BeginsWithTheEmptySlot) {
  const CatalogueCase& c = GetParam();
  // The count and the pointer are asserted before row 0 is read, so an empty or missing table ends
  // the test instead of being dereferenced.
  ASSERT_EQ(c.catalogue.count, c.count);
  ASSERT_NE(c.catalogue.records, nullptr);
  EXPECT_EQ(c.catalogue.records[0].id, savemap::kNoItem);
  // The literal is checked beside kNoItem so that a changed constant cannot carry the table along
  // with it unnoticed.
  EXPECT_EQ(c.catalogue.records[0].id, 65535u);
  EXPECT_STREQ(c.catalogue.records[0].name, "そうびなし");
}

TEST_P(Catalogue, IdsAreTheBagFillListInOrder) {
  const CatalogueCase& c = GetParam();
  std::vector<uint32_t> expected;
  for (const IdRun& r : c.runs)
    for (uint32_t id = r.from; id <= r.to; ++id) expected.push_back(id);
  // This compares the typed runs with the typed count and does not touch the catalogue. A slip in
  // the test's own data is reported as such before the real comparison.
  ASSERT_EQ(expected.size() + 1, c.count) << "typed run list";
  std::vector<uint32_t> ids;
  for (size_t i = 1; i < c.catalogue.count; ++i) {
    ids.push_back(c.catalogue.records[i].id);
    // Row 1 has no item before it. Row 0 holds 65535, which is greater than any item id, so
    // comparing against it would fail in a correct table.
    if (i > 1) {
      EXPECT_GT(c.catalogue.records[i].id, c.catalogue.records[i - 1].id) << "row " << i;
    }
  }
  EXPECT_EQ(ids, expected);
}

TEST_P(Catalogue, NamesAreFilledAndMatchTheGamesList) {
  const CatalogueCase& c = GetParam();
  // Row 0 is included, because the empty slot needs a terminated, nonempty name too.
  for (size_t i = 0; i < c.catalogue.count; ++i) {
    const size_t length = TerminatedLength(c.catalogue.records[i].name);
    EXPECT_GT(length, 0u) << "row " << i;
    EXPECT_LT(length, sizeof c.catalogue.records[i].name) << "row " << i;
  }
  for (const Sample& s : c.samples) {
    // The search goes by id, so a sample does not depend on its row number. If no row matches, the
    // pointer stays null and the ASSERT below ends the test before the name is read.
    const CEquipRecord* found = nullptr;
    for (size_t i = 0; i < c.catalogue.count; ++i)
      if (c.catalogue.records[i].id == s.id) found = &c.catalogue.records[i];
    ASSERT_NE(found, nullptr) << s.id;
    EXPECT_STREQ(found->name, s.name) << s.id;
  }
  // First and last item rows by position, not only by id.
  EXPECT_STREQ(c.catalogue.records[1].name, c.samples.front().name);
  EXPECT_STREQ(c.catalogue.records[c.count - 1].name, c.samples.back().name);
}

INSTANTIATE_TEST_SUITE_P(Slots, Catalogue, ::testing::ValuesIn(Catalogues()),
                         [](const ::testing::TestParamInfo<CatalogueCase>& info) {
                           // The slot becomes the last part of the test's name. GoogleTest allows
                           // only letters, digits and underscores there and needs each name to be
                           // unique, so a new slot label has to keep to that.
                           return std::string(info.param.slot);
                         });

TEST(Catalogues, ArraysAndHelpersAgree) {
  static_assert(std::size(kWeaponCatalogue) == 269, "weapon");
  static_assert(std::size(kShieldCatalogue) == 46, "shield");
  static_assert(std::size(kHeadCatalogue) == 133, "head");
  static_assert(std::size(kClothesCatalogue) == 184, "clothes");
  static_assert(std::size(kHandCatalogue) == 79, "hand");
  static_assert(std::size(kPantsCatalogue) == 86, "pants");
  static_assert(std::size(kShoesCatalogue) == 102, "shoes");
  static_assert(std::size(kAccessoryCatalogue) == 53, "accessory");
  // Both sides are addresses, as the array decays to a pointer. The helper must hand out the table
  // itself, so a copy with equal contents would fail.
  EXPECT_EQ(WeaponCatalogue().records, kWeaponCatalogue);
  EXPECT_EQ(ShieldCatalogue().records, kShieldCatalogue);
  EXPECT_EQ(HeadCatalogue().records, kHeadCatalogue);
  EXPECT_EQ(ClothesCatalogue().records, kClothesCatalogue);
  EXPECT_EQ(HandCatalogue().records, kHandCatalogue);
  EXPECT_EQ(PantsCatalogue().records, kPantsCatalogue);
  EXPECT_EQ(ShoesCatalogue().records, kShoesCatalogue);
  EXPECT_EQ(AccessoryCatalogue().records, kAccessoryCatalogue);
}

// An item id names one item of one slot: a shield id in the weapon field must not show
// as a weapon. No catalogue holds 0, which a zeroed field reads as.
TEST(Catalogues, IdsAreUniqueAcrossAllSlotsAndNeverZero) {
  // The set lives outside the slot loop, so an id is checked against those of all earlier slots
  // and not just its own.
  std::set<uint32_t> seen;
  size_t total = 0;
  for (const CatalogueCase& c : Catalogues()) {
    // Row 0 is skipped because each slot has the same 65535 there, which would count as a
    // duplicate.
    for (size_t i = 1; i < c.catalogue.count; ++i) {
      const uint32_t id = c.catalogue.records[i].id;
      EXPECT_NE(id, 0u);
      // The limit keeps every id within 16 bits and leaves 0xFFFF to the empty slot alone.
      EXPECT_LE(id, 0xFFFEu) << c.slot << " row " << i;
      EXPECT_TRUE(seen.insert(id).second) << c.slot << " id " << id << " appears twice";
      ++total;
    }
  }
  // This is the sum of the slot counts without their empty rows: 268 + 45 + 132 + 183 + 78 + 85 +
  // 101 + 52 = 944. Adding an item to a slot changes this number as well.
  EXPECT_EQ(total, 944u);
}

TEST(Catalogues, FullWidthLetterInClothesNames) {
  // "白いＴシャツ": the T is U+FF34 (EF BC B4 in UTF-8), not an ASCII T.
  const CEquipCatalogue clothes = ClothesCatalogue();
  const CEquipRecord* shirt = nullptr;
  for (size_t i = 0; i < clothes.count; ++i)
    if (clothes.records[i].id == 13039) shirt = &clothes.records[i];
  ASSERT_NE(shirt, nullptr);
  // The letter is spelled as escaped bytes because the two forms look alike in an editor. The
  // search for an ASCII T below cannot hit part of another character, since all bytes of a
  // multibyte UTF-8 character are 0x80 or above.
  EXPECT_NE(std::strstr(shirt->name, "\xEF\xBC\xB4"), nullptr);
  EXPECT_EQ(std::strchr(shirt->name, 'T'), nullptr);
}

// ---------------------------------------------------------------------------------------
// Learned-skill records

TEST(SkillRecords, EveryRecordNamesItsBitMostSignificantFirst) {
  static_assert(std::size(kSkillRecords) == 304, "skill count");
  // The longest generated name takes 10 bytes: six for the two kanji in UTF-8, three digits and
  // the zero.
  char name[16];
  for (uint32_t i = 0; i < kSkillRecordCount; ++i) {
    SCOPED_TRACE(i);
    // Records follow the flag bytes without gaps, eight to a byte: record 17 is byte 2, bit 1.
    EXPECT_EQ(kSkillRecords[i].byteIndex, i / 8);
    EXPECT_EQ(kSkillRecords[i].bitIndex, i % 8);
    // Record 17 is the one record with a name outside the numbered pattern, and the next test
    // checks it.
    if (i == 17) continue;
    std::snprintf(name, sizeof name, "不明%03u", i);
    EXPECT_STREQ(kSkillRecords[i].name, name);
  }
  // Record 303 falls in byte 37, so the table fills the learned-skill flags exactly when that area
  // is 38 bytes long.
  EXPECT_EQ(kSkillRecords[kSkillRecordCount - 1].byteIndex, savemap::member::kLearnedSkillBytes - 1);
}

TEST(SkillRecords, OnlyRecord17HasAName) {
  EXPECT_EQ(std::string(kSkillRecords[17].name), std::string("ポイズンダガー "));
  // Each katakana takes three bytes in UTF-8, so 7 * 3 + 1 = 22. The space at the end belongs to
  // the name, and trimming it would fail here.
  EXPECT_EQ(std::strlen(kSkillRecords[17].name), 22u);  // seven katakana and one space
  EXPECT_EQ(kSkillRecords[17].name[21], ' ');
  EXPECT_STREQ(kSkillRecords[16].name, "不明016");
  EXPECT_STREQ(kSkillRecords[18].name, "不明018");
}

TEST(SkillRecords, MasksCountFromTheMostSignificantBit) {
  struct Mask {
    size_t record;
    uint32_t byteIndex;
    uint8_t mask;
  };
  // Bit index 0 is 0x80 and each step halves the mask. Record 17 has bit index 1 and so 0x40;
  // record 300 is 37 * 8 + 4, which gives byte 37 and 0x08. The pairs 0/7 and 8/15 cover both ends
  // of a byte.
  const Mask masks[] = {{0, 0, 0x80},  {7, 0, 0x01},    {8, 1, 0x80},   {15, 1, 0x01},
                        {17, 2, 0x40}, {300, 37, 0x08}, {303, 37, 0x01}};
  for (const Mask& m : masks) {
    EXPECT_EQ(kSkillRecords[m.record].byteIndex, m.byteIndex) << m.record;
    EXPECT_EQ(SkillBitMask(kSkillRecords[m.record]), m.mask) << m.record;
  }
}

// ---------------------------------------------------------------------------------------
// Appearance tables

struct TypeRow {
  const char* name;
  uint32_t male, female;
};

// The ASSERT returns from this helper only, not from the calling test, and it requires the helper
// to return void. It keeps the loop from indexing expected past its end when the lengths differ.
void ExpectTable(const CHumanTypeRecord* table, size_t count, const std::vector<TypeRow>& expected) {
  ASSERT_EQ(count, expected.size());
  for (size_t i = 0; i < count; ++i) {
    SCOPED_TRACE(i);
    EXPECT_STREQ(table[i].name, expected[i].name);
    EXPECT_EQ(table[i].male, expected[i].male);
    EXPECT_EQ(table[i].female, expected[i].female);
  }
}

std::string TypeName(size_t row) { return "タイプ" + std::to_string(row); }

TEST(HumanTypeTables, HairStyle) {
  static_assert(std::size(kHairStyleTable) == 12, "hair style");
  // The rows are typed out because the sexes use the same values in a different order: 46 is row 7
  // for a male but row 1 for a female, which moves female 40 to 45 one row down. From row 8 on
  // both columns agree.
  ExpectTable(kHairStyleTable, kHairStyleCount,
              {{"不明", 255, 255},
               {"タイプ1", 40, 46},
               {"タイプ2", 41, 40},
               {"タイプ3", 42, 41},
               {"タイプ4", 43, 42},
               {"タイプ5", 44, 43},
               {"タイプ6", 45, 44},
               {"タイプ7", 46, 45},
               {"タイプ8", 47, 47},
               {"タイプ9", 48, 48},
               {"タイプ10", 49, 49},
               {"特殊01", 53, 53}});
}

TEST(HumanTypeTables, Face) {
  static_assert(std::size(kFaceTable) == 11, "face");
  // Here too each sex uses 60 to 69 once, but rows 1 and 3 to 5 differ: 64 is row 1 for a male and
  // row 5 for a female. A value therefore cannot be turned into a row without knowing the sex.
  ExpectTable(kFaceTable, kFaceCount,
              {{"不明", 255, 255},
               {"タイプ1", 64, 61},
               {"タイプ2", 60, 60},
               {"タイプ3", 61, 62},
               {"タイプ4", 62, 63},
               {"タイプ5", 63, 64},
               {"タイプ6", 65, 65},
               {"タイプ7", 66, 66},
               {"タイプ8", 67, 67},
               {"タイプ9", 68, 68},
               {"タイプ10", 69, 69}});
}

// Hair colour 159 + row; skin 2(row - 1) for a male, one more (the sex bit) for a female;
// eyes 16(row - 1), already in the high four bits.
TEST(HumanTypeTables, HairColourSkinAndEyesByFormula) {
  static_assert(std::size(kHairColourTable) == 11, "hair colour");
  static_assert(std::size(kSkinTable) == 9, "skin");
  static_assert(std::size(kEyeTable) == 9, "eyes");
  struct Table {
    const char* what;
    const CHumanTypeRecord* rows;
    size_t count;
    // Plain function pointers are enough because the lambdas below capture nothing. One that
    // captured a variable would not convert.
    uint32_t (*male)(uint32_t row);
    uint32_t (*female)(uint32_t row);
  };
  const Table tables[] = {
      {"hair colour", kHairColourTable.data(), 11, [](uint32_t r) { return 159 + r; },
       [](uint32_t r) { return 159 + r; }},
      {"skin", kSkinTable.data(), 9, [](uint32_t r) { return 2 * (r - 1); },
       [](uint32_t r) { return 2 * (r - 1) + 1; }},
      {"eyes", kEyeTable.data(), 9, [](uint32_t r) { return 16 * (r - 1); },
       [](uint32_t r) { return 16 * (r - 1); }},
  };
  // The counts in the list above are typed numbers, so the exported constants need their own check
  // against the same figures.
  ASSERT_EQ(kHairColourCount, 11u);
  ASSERT_EQ(kSkinCount, 9u);
  ASSERT_EQ(kEyeCount, 9u);
  for (const Table& t : tables) {
    SCOPED_TRACE(t.what);
    EXPECT_STREQ(t.rows[0].name, "不明");
    EXPECT_EQ(t.rows[0].male, 255u);
    EXPECT_EQ(t.rows[0].female, 255u);
    // Row 0 is checked separately above, as the formulas do not hold for it: r - 1 is unsigned and
    // would wrap around at 0.
    for (uint32_t r = 1; r < t.count; ++r) {
      SCOPED_TRACE(r);
      EXPECT_EQ(t.rows[r].name, TypeName(r));
      EXPECT_EQ(t.rows[r].male, t.male(r));
      EXPECT_EQ(t.rows[r].female, t.female(r));
    }
  }
  // The last rows are pinned as plain numbers, apart from the formulas: 159 + 10 = 169 = 0xA9, 2 *
  // 7 + 1 = 15 and 16 * 7 = 112 = 0x70. Skin values thus stay within the low four bits, which each
  // eye value leaves at zero.
  EXPECT_EQ(kHairColourTable[10].male, 0xA9u);
  EXPECT_EQ(kSkinTable[8].female, 15u);
  EXPECT_EQ(kEyeTable[8].male, 0x70u);
}

}  // namespace
