// Bags one slot at a time through the built program: "bag" lists what the slots hold and
// "set bag.BAG.SLOT=..." writes one slot's id and count, checked against bytes placed by
// hand at the offsets of the save map, so a slot that moves, a neighbour that changes or a
// count written to the wrong array shows up.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <regex>
#include <set>

#include "CliFixture.h"

namespace cli {
namespace {

// The nine bags as the save map places them: ids (2 bytes each) and counts (1 byte each).
struct BagPlace {
  const char* name;
  uint32_t ids;
  uint32_t counts;
  uint32_t slots;
  uint16_t firstItem;  // an item the bag takes, and one it does not
  uint16_t lastItem;
  uint16_t otherItem;
};
const BagPlace kBagPlaces[] = {
    {"item", 7664, 7968, 150, 22000, 22290, 22040},  // 22040: a gap in the fill list
    {"weapon", 8120, 10136, 272, 19050, 20918, 21000}, {"shield", 8664, 10408, 48, 21000, 21397, 19050},
    {"body", 8760, 10456, 192, 13000, 13794, 12170},   {"legs", 9144, 10648, 96, 16093, 16390, 13000},
    {"head", 9336, 10744, 144, 12170, 12917, 16093},   {"arms", 9624, 10888, 80, 15000, 15299, 17091},
    {"feet", 9784, 10968, 112, 17091, 17421, 15000},   {"accessory", 10008, 11080, 64, 18000, 18055, 20000},
};

// The file with one slot changed by hand, its checksum stored as the window stores it.
Bytes WithSlot(const Bytes& file, uint32_t origin, const BagPlace& bag, uint32_t slot, uint16_t id,
               unsigned char count) {
  Bytes bytes = file;
  bytes[origin + bag.ids + 2 * slot] = static_cast<unsigned char>(id & 0xFF);
  bytes[origin + bag.ids + 2 * slot + 1] = static_cast<unsigned char>(id >> 8);
  bytes[origin + bag.counts + slot] = count;
  return bytes;
}

TEST(SetBag, OneSlotTakesItsItemAndCountAndNothingElseMoves) {
  struct Case {
    uint32_t slot;  // kLast for the bag's last slot
    std::string typed;
    bool last;  // the bag's last item rather than its first
    int count;  // -1: "none"
  };
  constexpr uint32_t kLast = 0xFFFFFFFF;
  const Case cases[] = {
      {0, "", false, 99},     {kLast, "", true, 99},      // count left out: 99, as Max fills
      {0, ":1", false, 1},    {kLast, ":99", true, 99},   // both ends of the count
      {0, "none", false, -1}, {kLast, "none", true, -1},  // as the clear commands leave a slot
  };
  for (const AreaCase& area : kAreas) {
    for (uint32_t header : {0u, 154u}) {
      ScratchFolder folder;
      const Bytes file = PartyImage(header);
      const uint32_t origin = header + static_cast<uint32_t>(area.base);
      const std::string in = SaveFile(folder, "in.sav", file), out = (folder / "out.sav").string();
      // One slot of every bag per run: the bags lie apart, so each slot's bytes are placed alone.
      for (const Case& c : cases) {
        std::vector<std::string> args{"set", in, "--area", area.name, "-o", out};
        Bytes expected = file;
        for (const BagPlace& bag : kBagPlaces) {
          const uint32_t slot = c.slot == kLast ? bag.slots - 1 : c.slot;
          const uint16_t item = c.last ? bag.lastItem : bag.firstItem;
          const std::string value = c.typed == "none" ? c.typed : std::to_string(item) + c.typed;
          args.push_back("bag." + std::string(bag.name) + "." + std::to_string(slot) + "=" + value);
          expected = c.count < 0
                         ? WithSlot(expected, origin, bag, slot, 0xFFFF, 0)
                         : WithSlot(expected, origin, bag, slot, item, static_cast<unsigned char>(c.count));
        }
        SCOPED_TRACE(args.back() + " in " + area.name + ", header " + std::to_string(header));
        const Result result = Cli(args);
        ASSERT_EQ(result.status, 0) << result.err;
        EXPECT_TRUE(ReadBytes(out) == WindowWrite(expected, area.openCommand, [](CSaveData&) {}));
      }
      EXPECT_TRUE(ReadBytes(in) == file);
    }
  }
}

TEST(SetBag, AnItemByItsCatalogueNameAndSeveralSlotsAtOnce) {
  ScratchFolder folder;
  const Bytes file = PartyImage();
  const std::string in = SaveFile(folder, "in.sav", file), out = (folder / "out.sav").string();
  const Result result = Cli({"set", in, "bag.weapon.5=くだものナイフ:3", "bag.accessory.0=けっこんゆびわ",
                             "bag.weapon.5=19051:4", "-o", out});
  ASSERT_EQ(result.status, 0) << result.err;
  Bytes expected = WithSlot(file, 0, kBagPlaces[1], 5, 19051, 4);  // the later edit of a slot wins
  expected = WithSlot(expected, 0, kBagPlaces[8], 0, 18055, 99);
  EXPECT_TRUE(ReadBytes(out) == WindowWrite(expected, kOpenSave, [](CSaveData&) {}));
}

TEST(SetBag, WhatABagCannotTakeWritesNothing) {
  const struct {
    std::string assignment;
    std::string message;
  } cases[] = {
      {"bag.hat.0=19050", "unknown bag 'hat'"},
      {"bag.weapon=19050", "unknown field 'bag.weapon'"},
      {"bag.weapon.272=19050", "no slot 272 in bag.weapon.272 (the weapon bag has 272)"},
      {"bag.item.150=22000", "no slot 150"},
      {"bag.weapon.x=19050", "unknown slot 'x'"},
      {"bag.shield.0=19050", "unknown item 19050 for bag.shield.0"},  // a weapon
      {"bag.shield.0=くだものナイフ", "unknown item 'くだものナイフ' for bag.shield.0"},
      {"bag.weapon.0=そうびなし", "unknown item 'そうびなし'"},  // the empty row is no item
      {"bag.weapon.0=65535:5", "unknown item 65535"},
      {"bag.item.0=22040", "unknown item 22040 for bag.item.0"},
      {"bag.item.0=ひのきのぼう", "unknown item"},  // the item bag has no names
      {"bag.weapon.0=19050:0", "count '0' for bag.weapon.0 is not 1 to 99"},
      {"bag.weapon.0=19050:100", "count '100'"},
      {"bag.weapon.0=19050:", "count ''"},
  };
  ScratchFolder folder;
  const Bytes file = PartyImage();
  const std::string in = SaveFile(folder, "in.sav", file), out = (folder / "out.sav").string();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.assignment);
    const Result result = Cli({"set", in, "bag.weapon.1=19050", c.assignment, "-o", out});
    EXPECT_EQ(result.status, 2);
    EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
    EXPECT_EQ(result.err.find('\n'), result.err.size() - 1) << "one line: " << result.err;
    EXPECT_TRUE(ReadBytes(in) == file);
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"in.sav"});
  }
}

TEST(Bag, ListsEverySlotWithItsIdNameAndCount) {
  ScratchFolder folder;
  Bytes file = PartyImage(154);
  const uint32_t origin = 154 + savemap::kSuspendAreaBase;
  file = WithSlot(file, origin, kBagPlaces[1], 0, 19050, 5);
  file = WithSlot(file, origin, kBagPlaces[1], 1, 0xFFFF, 0);
  file = WithSlot(file, origin, kBagPlaces[1], 271, 21000, 7);  // a shield in the weapon bag
  file = WithSlot(file, origin, kBagPlaces[0], 0, 22000, 12);
  const std::string path = SaveFile(folder, "bags.sav", file);

  const Result json = Cli({"bag", path, "weapon", "--area", "suspend", "--json"});
  ASSERT_EQ(json.status, 0) << json.err;
  const nlohmann::json weapon = nlohmann::json::parse(json.out);
  ASSERT_EQ(weapon.size(), 1u);
  ASSERT_EQ(weapon["slots"].size(), 272u);
  EXPECT_EQ(weapon["slots"][0],
            nlohmann::json({{"slot", 0}, {"id", 19050}, {"name", "くだものナイフ"}, {"count", 5}}));
  EXPECT_EQ(weapon["slots"][1],
            nlohmann::json({{"slot", 1}, {"id", 65535}, {"name", nullptr}, {"count", 0}}));
  EXPECT_EQ(weapon["slots"][271],
            nlohmann::json({{"slot", 271}, {"id", 21000}, {"name", nullptr}, {"count", 7}}));
  for (size_t slot = 2; slot < 271; ++slot) {
    const size_t p = origin + kBagPlaces[1].ids + 2 * slot;
    EXPECT_EQ(weapon["slots"][slot]["id"], file[p] | file[p + 1] << 8);
    EXPECT_EQ(weapon["slots"][slot]["count"], file[origin + kBagPlaces[1].counts + slot]);
  }

  const Result item = Cli({"bag", path, "item", "--area", "suspend", "--json"});
  ASSERT_EQ(item.status, 0) << item.err;
  EXPECT_EQ(nlohmann::json::parse(item.out)["slots"][0],
            nlohmann::json({{"slot", 0}, {"id", 22000}, {"name", nullptr}, {"count", 12}}));

  const Result text = Cli({"bag", path, "weapon", "--area", "suspend"});
  ASSERT_EQ(text.status, 0) << text.err;
  EXPECT_TRUE(
      std::regex_search(text.out, std::regex("^Slot +Id +Name +Count\n +0  19050  くだものナイフ +5\n")))
      << text.out;
  EXPECT_TRUE(std::regex_search(text.out, std::regex("\n +1  65535  - +0\n"))) << text.out;

  const Result all = Cli({"bag", path, "--area", "suspend", "--json"});
  ASSERT_EQ(all.status, 0) << all.err;
  const nlohmann::json bags = nlohmann::json::parse(all.out)["bags"];
  ASSERT_EQ(bags.size(), std::size(kBagPlaces));
  std::set<std::string> listed;
  for (const nlohmann::json& bag : bags) {
    const std::string name = bag["bag"];
    listed.insert(name);
    for (const BagPlace& place : kBagPlaces)
      if (name == place.name) {
        EXPECT_EQ(bag["slots"].size(), place.slots) << name;
      }
  }
  EXPECT_EQ(listed.size(), std::size(kBagPlaces));

  const Result unknown = Cli({"bag", path, "hat"});
  EXPECT_EQ(unknown.status, 2);
  EXPECT_NE(unknown.err.find("unknown bag 'hat'"), std::string::npos) << unknown.err;
}

}  // namespace
}  // namespace cli
