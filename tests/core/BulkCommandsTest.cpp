// The forty settings commands against the bytes each must leave in a save file. Every
// command runs on a random-filled file, and the whole file is compared with a copy edited
// by hand from the listed offsets and values, so a byte written outside the command's
// region (a neighbouring bag, a shared flag byte, the gap inside the item bag, the odd
// bytes of the recipes, the tail of an encyclopedia entry) shows up as a difference.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "SaveFixture.h"
#include "bulk/Bags.h"
#include "bulk/CollectionRoutines.h"
#include "bulk/CommandTable.h"
#include "savedata/SaveData.h"

using fixture::kOpenSave;
using fixture::kOpenSuspend;

namespace {

// A copy of the file bytes on which a test works out what a command should leave, with
// the document's bounds rule (p + width < file size) applied by hand. Offsets are area
// offsets of the open area.
class Expected {
 public:
  explicit Expected(const CSaveData& doc)
      : bytes(fixture::Snapshot(doc)), origin_(uint32_t(doc.HeaderOffset() + doc.AreaBase())) {}

  // A field of the given bytes, written all or nothing.
  void Field(uint32_t offset, std::initializer_list<unsigned char> values) {
    const size_t p = origin_ + offset;
    if (p + values.size() >= bytes.size()) return;
    size_t i = 0;
    for (unsigned char v : values) bytes[p + i++] = v;
  }
  void Value16(uint32_t offset, uint16_t value) {
    Field(offset, {static_cast<unsigned char>(value), static_cast<unsigned char>(value >> 8)});
  }
  void Byte(uint32_t offset, unsigned char value) {
    if (origin_ + offset + 1 < bytes.size()) bytes[origin_ + offset] = value;
  }
  void Bytes(uint32_t first, uint32_t last, unsigned char value) {
    for (uint32_t offset = first; offset <= last; ++offset) Byte(offset, value);
  }
  void And(uint32_t offset, unsigned char mask) {
    if (origin_ + offset + 1 < bytes.size()) bytes[origin_ + offset] &= mask;
  }
  void Or(uint32_t offset, unsigned char mask) {
    if (origin_ + offset + 1 < bytes.size()) bytes[origin_ + offset] |= mask;
  }

  std::vector<unsigned char> bytes;

 private:
  uint32_t origin_;
};

// "" when the two images match, else where they first differ and how many bytes do.
std::string Differences(const std::vector<unsigned char>& actual, const std::vector<unsigned char>& expected,
                        uint32_t origin) {
  if (actual.size() != expected.size()) return "file size changed";
  size_t count = 0, first = 0;
  for (size_t i = 0; i < actual.size(); ++i)
    if (actual[i] != expected[i] && count++ == 0) first = i;
  if (count == 0) return "";
  std::ostringstream out;
  out << count << " byte(s) differ, first at file position " << first << " (area offset "
      << int64_t(first) - int64_t(origin) << "): got " << int(actual[first]) << ", expected "
      << int(expected[first]);
  return out.str();
}

// Reads a list such as "22000–22039, 22041" (en dash for a run) into its ids.
std::vector<uint16_t> ParseIdList(const char* text) {
  std::vector<uint16_t> ids;
  const char* p = text;
  while (*p) {
    char* end = nullptr;
    const unsigned long first = std::strtoul(p, &end, 10);
    unsigned long last = first;
    p = end;
    if (std::strncmp(p, "\xE2\x80\x93", 3) == 0) {
      last = std::strtoul(p + 3, &end, 10);
      p = end;
    }
    for (unsigned long id = first; id <= last; ++id) ids.push_back(static_cast<uint16_t>(id));
    while (*p == ',' || *p == ' ') ++p;
  }
  return ids;
}

// The nine bags as the save lays them out, and what each Max fills them with.
struct BagCase {
  const char* name;
  uint32_t idArray;
  uint32_t countArray;
  uint32_t slots;
  size_t listed;  // how many ids the list holds
  const char* ids;
  const char* bag;  // the program's bag of that name
};

const BagCase kItemBag{"item",
                       7664,
                       7968,
                       150,
                       146,
                       "22000–22039, 22041, 22045–22053, 22070–22126, 22141–22144, "
                       "22256–22290",
                       "item"};
const BagCase kWeaponBag{"weapon",
                         8120,
                         10136,
                         272,
                         268,
                         "19050–19055, 19057–19071, 19150–19168, 20000–20029, 20100–20124, "
                         "20200–20216, 20291, 20293, 20300–20321, 20400–20419, 20493–20496, "
                         "20500–20523, 20600–20621, 20700–20719, 20800–20822, 20900–20918",
                         "weapon"};
const BagCase kShieldBag{"shield",
                         8664,
                         10408,
                         48,
                         45,
                         "21000–21014, 21091–21093, 21095, 21190–21194, 21200, 21280–21282, "
                         "21290–21292, 21294–21299, 21390–21397",
                         "shield"};
const BagCase kClothesBag{"body armour",
                          8760,
                          10456,
                          192,
                          183,
                          "13000–13007, 13009–13018, 13020–13028, 13031–13041, 13080, "
                          "13095–13103, 13160–13162, 13170–13190, 13192–13211, 13290–13292, "
                          "13300–13318, 13320, 13324–13329, 13390–13391, 13490–13491, "
                          "13500–13511, 13513–13522, 13590, 13600–13610, 13612–13627, "
                          "13695–13696, 13700–13701, 13790–13791, 13793–13794",
                          "body"};
const BagCase kPantsBag{"leg wear",
                        9144,
                        10648,
                        96,
                        85,
                        "16093–16095, 16100, 16103–16104, 16191, 16200, 16202–16224, "
                        "16228–16237, 16240–16241, 16243–16246, 16248, 16251–16252, "
                        "16255–16263, 16283, 16286–16291, 16300–16313, 16316–16319, 16390",
                        "legs"};
const BagCase kHeadBag{"head gear",
                       9336,
                       10744,
                       144,
                       132,
                       "12170–12171, 12180–12189, 12191–12195, 12197–12202, 12204–12209, "
                       "12211–12212, 12290–12292, 12295–12296, 12400–12426, 12428–12434, "
                       "12436, 12480, 12491–12503, 12600, 12700–12702, 12780–12781, 12785, "
                       "12790–12797, 12800–12815, 12900–12904, 12907–12917",
                       "head"};
const BagCase kHandBag{"arm gear",
                       9624,
                       10888,
                       80,
                       78,
                       "15000–15005, 15007–15010, 15013–15043, 15045, 15047–15048, "
                       "15091–15097, 15100–15103, 15105–15109, 15190, 15200, 15280–15286, "
                       "15291–15299",
                       "arms"};
const BagCase kShoesBag{"foot wear",
                        9784,
                        10968,
                        112,
                        101,
                        "17091–17096, 17100–17120, 17140–17143, 17150, 17152, 17155, "
                        "17158–17160, 17163–17173, 17176–17179, 17181–17189, 17191–17199, "
                        "17300, 17302–17303, 17391–17392, 17394–17398, 17400–17417, "
                        "17419–17421",
                        "feet"};
const BagCase kAccessoryBag{"accessory", 10008, 11080, 64, 52, "18000–18035, 18038–18040, 18043–18055",
                            "accessory"};

const BagCase* const kAllBags[] = {&kItemBag, &kWeaponBag, &kShieldBag, &kClothesBag,  &kPantsBag,
                                   &kHeadBag, &kHandBag,   &kShoesBag,  &kAccessoryBag};

void EmptyBag(Expected& e, const BagCase& bag) {
  for (uint32_t k = 0; k < bag.slots; ++k) {
    e.Value16(bag.idArray + 2 * k, 0xFFFF);
    e.Byte(bag.countArray + k, 0);
  }
}

void FullBag(Expected& e, const BagCase& bag) {
  EmptyBag(e, bag);
  const std::vector<uint16_t> ids = ParseIdList(bag.ids);
  for (uint32_t j = 0; j < ids.size(); ++j) {
    e.Value16(bag.idArray + 2 * j, ids[j]);
    e.Byte(bag.countArray + j, 99);
  }
}

struct CommandCase {
  const char* name;   // test name
  const char* label;  // row text
  void (*expect)(Expected&);
};

// Row i of the table is case i.
const CommandCase kCommandCases[kSettingCommandCount] = {
    {"TimeClear", "時間クリア",
     [](Expected& e) {
       e.Field(16024, {0, 0, 0, 0});
     }},
    {"TimeMax", "時間Max",
     [](Expected& e) {
       e.Field(16024, {0xFF, 0xFF, 0xFF, 0x7F});
     }},
    {"MoneyClear", "お金クリア",
     [](Expected& e) {
       e.Field(11448, {0, 0, 0, 0});
     }},
    {"MoneyMax", "お金Max",
     [](Expected& e) {
       e.Field(11448, {0x7F, 0x96, 0x98, 0x00});
     }},
    {"BankClear", "銀行クリア",
     [](Expected& e) {
       e.Field(11452, {0, 0, 0, 0});
     }},
    {"BankMax", "銀行Max",
     [](Expected& e) {
       e.Field(11452, {0xFF, 0xE0, 0xF5, 0x05});
     }},
    {"AlchemyCountClear", "炼金回数クリア",
     [](Expected& e) {
       e.Field(15016, {0, 0, 0});
     }},
    {"AlchemyCountMax", "炼金回数Max",
     [](Expected& e) {
       e.Field(15016, {0x9F, 0x86, 0x01});
     }},
    {"DestinationClear", "行き先クリア",
     [](Expected& e) {
       e.Field(11788, {0, 0, 0});
     }},
    {"DestinationMax", "行き先Max",
     [](Expected& e) {
       e.Field(11788, {0xFF, 0xFF, 0x03});
     }},
    {"InnClear", "リッカ宿屋クリア", [](Expected& e) { e.Byte(23172, 1); }},
    {"InnMax", "リッカ宿屋Max", [](Expected& e) { e.Byte(23172, 6); }},
    {"BagClearItem", "アイテムクリア", [](Expected& e) { EmptyBag(e, kItemBag); }},
    {"BagMaxItem", "アイテムMax", [](Expected& e) { FullBag(e, kItemBag); }},
    {"BagClearWeapon", "武器クリア", [](Expected& e) { EmptyBag(e, kWeaponBag); }},
    {"BagMaxWeapon", "武器Max", [](Expected& e) { FullBag(e, kWeaponBag); }},
    {"BagClearShield", "盾クリア", [](Expected& e) { EmptyBag(e, kShieldBag); }},
    {"BagMaxShield", "盾Max", [](Expected& e) { FullBag(e, kShieldBag); }},
    {"BagClearHead", "兜クリア", [](Expected& e) { EmptyBag(e, kHeadBag); }},
    {"BagMaxHead", "兜Max", [](Expected& e) { FullBag(e, kHeadBag); }},
    {"BagClearClothes", "铠クリア", [](Expected& e) { EmptyBag(e, kClothesBag); }},
    {"BagMaxClothes", "铠Max", [](Expected& e) { FullBag(e, kClothesBag); }},
    {"BagClearHand", "手袋クリア", [](Expected& e) { EmptyBag(e, kHandBag); }},
    {"BagMaxHand", "手袋Max", [](Expected& e) { FullBag(e, kHandBag); }},
    {"BagClearPants", "ズボンクリア", [](Expected& e) { EmptyBag(e, kPantsBag); }},
    {"BagMaxPants", "ズボンMax", [](Expected& e) { FullBag(e, kPantsBag); }},
    {"BagClearShoes", "靴クリア", [](Expected& e) { EmptyBag(e, kShoesBag); }},
    {"BagMaxShoes", "靴Max", [](Expected& e) { FullBag(e, kShoesBag); }},
    {"BagClearAccessory", "アクセサリクリア", [](Expected& e) { EmptyBag(e, kAccessoryBag); }},
    {"BagMaxAccessory", "アクセサリMax", [](Expected& e) { FullBag(e, kAccessoryBag); }},
    {"EncyclopediaClear", "図鑑クリア",
     [](Expected& e) {
       for (uint32_t k = 0; k < 307; ++k) e.Field(13784 + 4 * k, {0, 0, 0, 0});
     }},
    {"EncyclopediaMax", "図鑑Max",
     [](Expected& e) {
       for (uint32_t k = 0; k < 307; ++k) e.Byte(13784 + 4 * k, 0xFF);
     }},
    {"TitleClear", "称号クリア",
     [](Expected& e) {
       e.Bytes(15968, 16020, 0);
       e.Byte(16040, 0);
       e.And(16041, 0xFE);
     }},
    {"TitleMax", "称号Max",
     [](Expected& e) {
       e.Bytes(15968, 16019, 0xFF);
       e.Byte(16020, 0x7F);
       e.Byte(16040, 0x9E);
       e.Or(16041, 0x01);
     }},
    {"CatalogClear", "カタログクリア",
     [](Expected& e) {
       e.Bytes(12123, 12239, 0);
       e.And(12240, 0x80);
     }},
    {"CatalogMax", "カタログMax",
     [](Expected& e) {
       e.Bytes(12123, 12239, 0xFF);
       e.Or(12240, 0x7F);
     }},
    {"CollectionClear", "收集アイテムクリア",
     [](Expected& e) {
       e.Bytes(12241, 12269, 0);
       e.And(12240, 0x7F);
     }},
    {"CollectionMax", "收集アイテムMax",
     [](Expected& e) {
       e.Bytes(12241, 12268, 0xFF);
       e.Byte(12269, 0x7F);
       e.Or(12240, 0x80);
     }},
    {"AlchemyClear", "炼金クリア",
     [](Expected& e) {
       for (uint32_t k = 0; k < 471; ++k) e.Byte(15020 + 2 * k, 0);
     }},
    {"AlchemyMax", "炼金Max",
     [](Expected& e) {
       for (uint32_t k = 0; k < 471; ++k) e.Byte(15020 + 2 * k, static_cast<unsigned char>(7 + 4 * k));
     }},
};

void RunRows(CSaveData& doc, std::initializer_list<size_t> rows) {
  bool ticked[kSettingCommandCount] = {};
  for (size_t row : rows) ticked[row] = true;
  RunTickedCommands(doc, ticked);
}

uint32_t Origin(const CSaveData& doc) { return uint32_t(doc.HeaderOffset() + doc.AreaBase()); }

}  // namespace

// --- Each row on its own -------------------------------------------------------------

namespace {

struct FileCase {
  uint32_t header;
  SaveArea area;
  uint32_t size;  // bytes behind the header
};

// Every header variant and both areas at full size, then files that end inside or right
// at the edge of each region (area offsets where the file stops), in both areas.
std::vector<FileCase> FileCases() {
  std::vector<FileCase> cases;
  for (uint32_t header : {0u, 154u, 500u})
    for (SaveArea area : {kOpenSave, kOpenSuspend}) cases.push_back({header, area, fixture::kSaveSize});
  // An emulator's save: the game data, then a trailer of its own that no command may touch.
  for (SaveArea area : {kOpenSave, kOpenSuspend}) cases.push_back({0, area, fixture::kSaveSize + 122});
  const uint32_t cuts[] = {7665,  7700,  7966,  7969,  8050,  8119,  8700,  9800,  10137, 10500,
                           11100, 11450, 11452, 11453, 11790, 12200, 12240, 12241, 12250, 12269,
                           12270, 13785, 14000, 15012, 15017, 15500, 15962, 16000, 16021, 16026,
                           16027, 16028, 16029, 16040, 16041, 16042, 16043, 23172, 23173, 23174};
  for (uint32_t cut : cuts) {
    cases.push_back({0, kOpenSave, cut});
    cases.push_back({154, kOpenSuspend, 32768 + cut});
  }
  return cases;
}

}  // namespace

class EachCommand : public ::testing::TestWithParam<size_t> {};

TEST_P(EachCommand, WritesExactlyItsBytesAndNothingElse) {
  const size_t row = GetParam();
  const CommandCase& c = kCommandCases[row];
  EXPECT_STREQ(kSettingCommands[row].label, c.label);
  for (const FileCase& f : FileCases()) {
    SCOPED_TRACE("header " + std::to_string(f.header) + (f.area == kOpenSave ? ", save" : ", suspend") +
                 ", " + std::to_string(f.size) + " bytes behind the header");
    CSaveData doc = fixture::Loaded(f.header, f.area, f.size);
    ASSERT_TRUE(doc.IsLoaded());
    Expected e(doc);
    c.expect(e);
    if (f.size >= fixture::kSaveSize) {
      EXPECT_NE(e.bytes, fixture::Snapshot(doc)) << "the command has nothing to change";
    }
    RunRows(doc, {row});
    EXPECT_EQ(Differences(fixture::Snapshot(doc), e.bytes, Origin(doc)), "");
  }
}

INSTANTIATE_TEST_SUITE_P(Rows, EachCommand, ::testing::Range<size_t>(0, kSettingCommandCount),
                         [](const ::testing::TestParamInfo<size_t>& info) {
                           return "Row" + std::to_string(info.param) + "_" + kCommandCases[info.param].name;
                         });

// --- What each row's record says of it -----------------------------------------------

// The names scripts call the rows by, and those of earlier releases that still work: most
// are made from a bag's or a flag area's record, so a slip in a record or in the rule shows
// here.
TEST(CommandTable, RowsKeepTheNamesScriptsUse) {
  const std::pair<const char*, const char*> names[kSettingCommandCount] = {
      {"time-clear", ""},
      {"time-max", ""},
      {"money-clear", ""},
      {"money-max", ""},
      {"bank-clear", ""},
      {"bank-max", ""},
      {"alchemy-count-clear", ""},
      {"alchemy-count-max", ""},
      {"destinations-clear", ""},
      {"destinations-max", ""},
      {"inn-clear", ""},
      {"inn-max", ""},
      {"item-clear", "items-clear"},
      {"item-max", "items-max"},
      {"weapon-clear", "weapons-clear"},
      {"weapon-max", "weapons-max"},
      {"shield-clear", "shields-clear"},
      {"shield-max", "shields-max"},
      {"head-clear", ""},
      {"head-max", ""},
      {"body-clear", "armour-clear"},
      {"body-max", "armour-max"},
      {"arms-clear", ""},
      {"arms-max", ""},
      {"legs-clear", ""},
      {"legs-max", ""},
      {"feet-clear", ""},
      {"feet-max", ""},
      {"accessory-clear", "accessories-clear"},
      {"accessory-max", "accessories-max"},
      {"encyclopedia-clear", ""},
      {"encyclopedia-max", ""},
      {"titles-clear", ""},
      {"titles-max", ""},
      {"catalogue-clear", ""},
      {"catalogue-max", ""},
      {"collection-clear", ""},
      {"collection-max", ""},
      {"recipes-clear", ""},
      {"recipes-max", ""},
  };
  for (size_t row = 0; row < kSettingCommandCount; ++row) {
    EXPECT_STREQ(kSettingCommands[row].name, names[row].first) << "row " << row;
    EXPECT_STREQ(kSettingCommands[row].earlierName, names[row].second) << "row " << row;
  }
}

// Every byte a row changes lies inside the regions its record names, and every region is
// written by the row somewhere (on a file of 0x5A bytes, which no routine leaves as it is).
TEST(CommandTable, EachRowWritesOnlyInsideTheRegionsItsRecordNames) {
  for (size_t row = 0; row < kSettingCommandCount; ++row) {
    const CSettingCommand& command = kSettingCommands[row];
    SCOPED_TRACE(command.name);
    for (unsigned char fill : {0x00, 0x5A, 0xFF}) {
      CSaveData doc = fixture::Loaded();
      std::vector<unsigned char> bytes(doc.FileSize(), fill);
      std::memcpy(bytes.data(), savemap::kMagic, savemap::kMagicLength);
      ASSERT_TRUE(doc.Adopt(bytes, kOpenSave));
      RunRows(doc, {row});
      std::vector<bool> inside(savemap::kAreaLength, false);
      for (size_t i = 0; i < command.writeCount; ++i)
        for (uint32_t k = 0; k < command.writes[i].length; ++k) inside[command.writes[i].offset + k] = true;
      for (uint32_t offset = 0; offset < savemap::kAreaLength; ++offset) {
        if (doc.ReadByte(offset) != (offset < savemap::kMagicLength ? bytes[offset] : fill)) {
          EXPECT_TRUE(inside[offset]) << "area offset " << offset;
        }
      }
      if (fill != 0x5A) continue;
      for (size_t i = 0; i < command.writeCount; ++i) {
        bool changed = false;
        for (uint32_t k = 0; k < command.writes[i].length; ++k)
          changed = changed || doc.ReadByte(command.writes[i].offset + k) != fill;
        EXPECT_TRUE(changed) << "region at " << command.writes[i].offset;
      }
    }
  }
}
// --- Rows together -------------------------------------------------------------------

TEST(TickedCommands, BothRowsOfAPairLeaveTheMaxResult) {
  for (size_t clear = 0; clear < kSettingCommandCount; clear += 2) {
    SCOPED_TRACE(kCommandCases[clear + 1].name);
    CSaveData both = fixture::Loaded();
    CSaveData maxOnly = fixture::Loaded();
    RunRows(both, {clear, clear + 1});
    RunRows(maxOnly, {clear + 1});
    Expected e(maxOnly);
    if (clear == 30) {
      // The encyclopedia is the one area whose Max leaves bytes that its clear zeroes.
      for (uint32_t k = 0; k < 307; ++k) e.Bytes(13784 + 4 * k + 1, 13784 + 4 * k + 3, 0);
    }
    EXPECT_EQ(Differences(fixture::Snapshot(both), e.bytes, 0), "");
  }
}

TEST(TickedCommands, SavingTwiceGivesTheSameBytesAsOnce) {
  std::vector<size_t> all, clears;
  for (size_t i = 0; i < kSettingCommandCount; ++i) {
    all.push_back(i);
    if (i % 2 == 0) clears.push_back(i);
  }
  const std::vector<std::vector<size_t>> sets = {
      all, clears, {1, 3, 7, 11, 12, 13, 15, 20, 27, 28, 30, 31, 33, 34, 36, 39}, {}};
  for (const auto& rows : sets) {
    SCOPED_TRACE(std::to_string(rows.size()) + " rows ticked");
    for (SaveArea area : {kOpenSave, kOpenSuspend}) {
      bool ticked[kSettingCommandCount] = {};
      for (size_t row : rows) ticked[row] = true;
      CSaveData doc = fixture::Loaded(500, area);
      const auto untouched = fixture::Snapshot(doc);
      RunTickedCommands(doc, ticked);
      const auto once = fixture::Snapshot(doc);
      RunTickedCommands(doc, ticked);
      EXPECT_EQ(Differences(fixture::Snapshot(doc), once, Origin(doc)), "");
      if (rows.empty()) {
        EXPECT_EQ(Differences(once, untouched, Origin(doc)), "");
      }
    }
  }
}

// --- Bytes that two areas share or that hold bits nobody sets ------------------------

TEST(FlagBytes, ReadModifyWriteKeepsTheOtherSidesBits) {
  struct Case {
    size_t row;
    uint32_t offset;
    unsigned char before, after;
  };
  const Case cases[] = {
      {34, 12240, 0xFF, 0x80},                           // catalogue clear keeps the collection's bit 7
      {34, 12240, 0x00, 0x00}, {35, 12240, 0x00, 0x7F},  // catalogue Max sets bits 0-6 only
      {35, 12240, 0x80, 0xFF}, {36, 12240, 0xFF, 0x7F},  // collection clear keeps the catalogue's bits 0-6
      {37, 12240, 0x00, 0x80},                           // collection Max sets bit 7 only
      {37, 12240, 0x7F, 0xFF}, {36, 12269, 0xFF, 0x00},  // collection clear takes bit 7, which Max never sets
      {37, 12269, 0xFF, 0x7F}, {32, 16020, 0xFF, 0x00},  // title clear takes bit 7, which Max never sets
      {33, 16020, 0xFF, 0x7F}, {33, 16040, 0xFF, 0x9E},  // title Max replaces the byte: bits 0, 5, 6 cleared
      {33, 16040, 0x00, 0x9E}, {32, 16040, 0xFF, 0x00},
      {33, 16041, 0x00, 0x01},  // only bit 0 of 16041 is a title
      {33, 16041, 0xFE, 0xFF}, {32, 16041, 0xFF, 0xFE},
      {32, 16041, 0x01, 0x00},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(kCommandCases[c.row].name) + " at " + std::to_string(c.offset) + " from " +
                 std::to_string(c.before));
    CSaveData doc = fixture::Loaded();
    doc.WriteByte(c.offset, c.before);
    RunRows(doc, {c.row});
    EXPECT_EQ(doc.ReadByte(c.offset), c.after);
  }
}

TEST(AlchemyRecipes, MaxCountsUpInStepsOfFourAndWrapsEverySixtyFourEntries) {
  CSaveData doc = fixture::Loaded();
  const unsigned char oddByte = doc.ReadByte(15021);
  RunRows(doc, {39});
  const std::pair<uint32_t, unsigned> spots[] = {{15020, 7}, {15022, 11}, {15144, 255},
                                                 {15146, 3}, {15148, 7},  {15960, 95}};
  for (const auto& spot : spots) EXPECT_EQ(doc.ReadByte(spot.first), spot.second) << spot.first;
  EXPECT_EQ(doc.ReadByte(15021), oddByte);
}

// --- The id lists ---------------------------------------------------------------------

TEST(BagIdLists, HoldTheListedIdsAscendingUniqueAndShorterThanTheirBag) {
  std::set<uint16_t> seen;
  for (const BagCase* bag : kAllBags) {
    SCOPED_TRACE(bag->name);
    const std::vector<uint16_t> ids = FillIds(*FindBag(bag->bag));
    EXPECT_EQ(ids, ParseIdList(bag->ids));
    EXPECT_EQ(ids.size(), bag->listed);
    EXPECT_LT(bag->listed, bag->slots);
    for (size_t i = 0; i < ids.size(); ++i) {
      if (i > 0) {
        EXPECT_LT(ids[i - 1], ids[i]) << "slot " << i;
      }
      EXPECT_NE(ids[i], 0xFFFF);
      EXPECT_TRUE(seen.insert(ids[i]).second) << ids[i] << " is in two bags";
    }
  }
}

// --- The generic routines take everything from the record ----------------------------

TEST(GenericRoutines, WriteTheRecordsFieldWholeOrNotAtAll) {
  struct Case {
    CSettingCommand command;
    bool written;
  };
  // A 4000-byte file: the last byte is never written, so a field ending at 3998 is the
  // last that fits.
  const Case cases[] = {
      {{"", savemap::Field(1000, 1), 5, 200, WriteMax}, true},
      {{"", savemap::Field(1000, 2), 0x1234, 0, WriteMin}, true},
      {{"", savemap::Field(3996, 3), 0, 0xABCDEF, WriteMax}, true},
      {{"", savemap::Field(3997, 3), 0, 0xABCDEF, WriteMax}, false},
      {{"", savemap::Field(3998, 4), 0x01020304, 0, WriteMin}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("offset " + std::to_string(c.command.field.offset) + ", width " +
                 std::to_string(c.command.field.width));
    CSaveData doc = fixture::Loaded(0, kOpenSave, 4000);
    Expected e(doc);
    const uint32_t value = c.command.routine == WriteMax ? c.command.maximum : c.command.minimum;
    if (c.written)
      for (uint32_t i = 0; i < c.command.field.width; ++i)
        e.Byte(c.command.field.offset + i, static_cast<unsigned char>(value >> (8 * i)));
    c.command.routine(doc, c.command);
    EXPECT_EQ(Differences(fixture::Snapshot(doc), e.bytes, 0), "");
  }
}
