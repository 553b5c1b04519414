// "diff" through the built program: on pairs of files made by each writing subcommand it
// names exactly what the subcommand changed (the names are listed here, by hand), explains
// every changed byte, and exits as diff(1) does; a byte no field names is shown as it is,
// and files that only differ around the game data are the same.
#include <gtest/gtest.h>

#include <cstdio>
#include <nlohmann/json.hpp>
#include <set>

#include "CliFixture.h"

namespace cli {
namespace {

using Names = std::set<std::string>;

// What the JSON of one area reports, by name: the values and the flag areas that changed,
// and where the runs of unexplained bytes begin.
struct AreaNames {
  bool same = true;
  Names values;
  Names flags;
  std::vector<uint32_t> rawOffsets;
};

struct DiffOutput {
  int status = -1;
  std::string err;
  AreaNames save;
  AreaNames suspend;
};

DiffOutput DiffJson(const std::string& a, const std::string& b) {
  const Result result = Cli({"diff", a, b, "--json"});
  DiffOutput output{result.status, result.err, {}, {}};
  if (result.status != 0 && result.status != 1) return output;
  const nlohmann::json json = nlohmann::json::parse(result.out);
  for (const auto& area : json.at("areas")) {
    AreaNames& names = area.at("area") == "save" ? output.save : output.suspend;
    names.same = area.at("same");
    for (const auto& value : area.at("values")) names.values.insert(value.at("name").get<std::string>());
    for (const auto& flags : area.at("flags")) names.flags.insert(flags.at("area").get<std::string>());
    for (const auto& run : area.at("bytes")) names.rawOffsets.push_back(run.at("offset"));
  }
  return output;
}

struct PairCase {
  std::vector<std::string> args;  // of the writing subcommand, after FILE and before -o OUT
  bool inSuspend;                 // the changes are in the suspend area, the save area stays
  Names values;
  Names flags;
};

// The party with the right checksums, and the bits beside the flags that the Max commands
// clear left clear already, so that every byte a command changes is one that has a name.
// The listed members hold values within their limits, no learned skill and empty equipment
// slots, so that
// storing one as "決定" stores (set, import) writes only what was typed: "決定" clamps every
// status row and stores every slot.
void TidyMember(Bytes& file, uint32_t base) {
  namespace member = savemap::member;
  for (uint32_t job = 0; job < member::kJobCount; ++job) {
    file[base + member::kJobLevel + job] = static_cast<unsigned char>(1 + job);
    for (uint32_t i = 0; i < 4; ++i) file[base + member::kJobExperience + 4 * job + i] = i == 0 ? 100 : 0;
  }
  for (uint32_t line = 0; line < member::kSkillLineCount; ++line)
    file[base + member::kSkillLines + line] = 10;
  for (uint32_t i = 0; i < member::kLearnedSkillBytes; ++i) file[base + member::kLearnedSkills + i] = 0;
  for (uint32_t slot : {member::kWeapon, member::kShield, member::kHead, member::kClothes, member::kHand,
                        member::kPants, member::kShoes, member::kAccessory})
    file[base + slot] = file[base + slot + 1] = 0xFF;
}

Bytes Original() {
  Bytes file = PartyImage();
  for (int32_t base : {0, savemap::kSuspendAreaBase}) {
    for (uint32_t k = 0; k < 3; ++k) TidyMember(file, base + savemap::MemberBase(k));
    file[base + savemap::kTitleTail] &= savemap::kTitleTailBits;
    file[base + savemap::kTitleExtra] &= savemap::kTitleExtraBits;
    file[base + savemap::kCollectionTail] &= savemap::kCollectionTailBits;
    file[base + savemap::kDestinations + 2] &= 0x03;
  }
  return WithChecksums(file);
}

// "bag.weapon.0" ... for every slot of the weapon bag (272).
Names EveryWeaponSlot() {
  Names names;
  for (int slot = 0; slot < 272; ++slot) names.insert("bag.weapon." + std::to_string(slot));
  return names;
}

Names With(Names names, const std::string& name) {
  names.insert(name);
  return names;
}

TEST(Diff, NamesWhatEachWritingSubcommandChanged) {
  const PairCase cases[] = {
      {{"set", "money=9999999"}, false, {"money", "checksum"}, {}},
      {{"set", "inn=6", "--area", "suspend"}, true, {"inn", "checksum"}, {}},
      {{"set", "member.2.level.warrior=99", "member.3.skill.17=on"},
       false,
       {"member.2.level.warrior", "member.3.skill.17", "checksum"},
       {}},
      {{"set", "member.1.name=Bob", "member.1.equip.weapon=19050"},
       false,
       {"member.1.name", "member.1.equip.weapon", "checksum"},
       {}},
      {{"set", "bag.weapon.5=19050:5", "bag.item.149=none"},
       false,
       {"bag.weapon.5", "bag.item.149", "checksum"},
       {}},
      {{"run", "weapons-max"}, false, With(EveryWeaponSlot(), "checksum"), {}},
      {{"run", "titles-max"}, false, {"checksum"}, {"titles"}},
      {{"run", "destinations-max", "--area", "suspend"}, true, {"checksum"}, {"destinations"}},
      {{"run", "time-max"}, false, {"time", "checksum"}, {}},
      {{"run", "encyclopedia-clear", "recipes-max"}, false, {"checksum"}, {"encyclopedia", "recipes"}},
      {{"run", "catalogue-max", "collection-clear"}, false, {"checksum"}, {"catalogue", "collection"}},
  };
  for (const PairCase& c : cases) {
    std::string trace;
    for (const std::string& arg : c.args) trace += " " + arg;
    SCOPED_TRACE(trace);
    ScratchFolder folder;
    const std::string a = SaveFile(folder, "a.sav", Original()), b = (folder / "b.sav").string();
    std::vector<std::string> args{c.args[0], a};
    args.insert(args.end(), c.args.begin() + 1, c.args.end());
    args.insert(args.end(), {"-o", b});
    const Result made = Cli(args);
    ASSERT_EQ(made.status, 0) << made.err;

    const DiffOutput diff = DiffJson(a, b);
    EXPECT_EQ(diff.status, 1) << diff.err;
    const AreaNames& changed = c.inSuspend ? diff.suspend : diff.save;
    const AreaNames& unchanged = c.inSuspend ? diff.save : diff.suspend;
    EXPECT_FALSE(changed.same);
    EXPECT_EQ(changed.values, c.values);
    EXPECT_EQ(changed.flags, c.flags);
    EXPECT_EQ(changed.rawOffsets, std::vector<uint32_t>{}) << "a change without a name";
    EXPECT_TRUE(unchanged.same);
  }
}

TEST(Diff, FlagsAreShownAsRunsOfTheirNumbers) {
  Bytes original = Original();
  // Titles 0-3 set, the rest clear; catalogue flags 0 and 2 set, the rest clear.
  for (uint32_t offset = savemap::kTitleFirst; offset <= savemap::kTitleTail; ++offset) original[offset] = 0;
  original[savemap::kTitleFirst] = 0x0F;
  original[savemap::kTitleExtra] = original[savemap::kTitleExtraLast] = 0;
  for (uint32_t offset = savemap::kCatalogueFirst; offset <= savemap::kCatalogueLast; ++offset)
    original[offset] = 0;
  original[savemap::kCatalogueFirst] = 0x05;
  original[savemap::kSharedFlagByte] &= savemap::kSharedCollectionBit;
  ScratchFolder folder;
  const std::string a = SaveFile(folder, "a.sav", WithChecksums(original)), b = (folder / "b.sav").string();
  ASSERT_EQ(Cli({"run", a, "titles-max", "catalogue-clear", "-o", b}).status, 0);
  const Result result = Cli({"diff", a, b, "--area", "save"});
  EXPECT_EQ(result.status, 1);
  EXPECT_NE(result.out.find("\n  titles: set 4-428\n  catalogue: cleared 0, 2\n"), std::string::npos)
      << result.out;
}

TEST(Diff, ImportNamesTheMemberItWroteAndItsNames) {
  ScratchFolder folder;
  const std::string a = SaveFile(folder, "a.sav", Original()), b = (folder / "b.sav").string();
  const std::string exported = (folder / "member.json").string();
  const Result member = Cli({"export", a, "--member", "1"});
  ASSERT_EQ(member.status, 0) << member.err;
  WriteBytes(exported, Bytes(member.out.begin(), member.out.end()));

  // A member stored onto itself as it was read changes nothing.
  ASSERT_EQ(Cli({"import", a, "--member", "1", exported, "-o", b}).status, 0);
  EXPECT_EQ(Cli({"diff", a, b}).status, 0);

  ASSERT_EQ(Cli({"import", a, "--member", "3", exported, "-o", b}).status, 0);
  const Result text = Cli({"diff", a, b, "--area", "save"});
  EXPECT_EQ(text.status, 1);
  EXPECT_NE(text.out.find("\n  member 3 (Terry -> ロト)\n    member.3.name: Terry -> ロト\n"),
            std::string::npos)
      << text.out;
  const DiffOutput diff = DiffJson(a, b);
  EXPECT_TRUE(diff.save.values.count("member.3.name"));
  for (const std::string& name : diff.save.values)
    EXPECT_TRUE(name.rfind("member.3.", 0) == 0 || name == "checksum") << name;
  EXPECT_TRUE(diff.save.rawOffsets.empty());
  EXPECT_TRUE(diff.suspend.same);
}

TEST(Diff, FixChangesOnlyTheChecksumOfTheAreasNamed) {
  ScratchFolder folder;
  const std::string a = SaveFile(folder, "a.sav", PartyImage()), b = (folder / "b.sav").string();
  ASSERT_EQ(Cli({"fix", a, "--area", "both", "-o", b}).status, 0);
  const DiffOutput diff = DiffJson(a, b);
  EXPECT_EQ(diff.status, 1);
  EXPECT_EQ(diff.save.values, Names{"checksum"});
  EXPECT_EQ(diff.suspend.values, Names{"checksum"});
  EXPECT_TRUE(diff.save.flags.empty() && diff.save.rawOffsets.empty());
}

TEST(Diff, CopyAreaMakesTheTargetAreaDifferAndLeavesTheSourceAsItWas) {
  ScratchFolder folder;
  const std::string a = SaveFile(folder, "a.sav", Original()), b = (folder / "b.sav").string();
  ASSERT_EQ(Cli({"copy-area", a, "--to", "suspend", "-o", b}).status, 0);
  EXPECT_EQ(Cli({"diff", a, b, "--area", "save"}).status, 0);
  EXPECT_EQ(Cli({"diff", a, b, "--area", "suspend"}).status, 1);
  // After the copy the two areas of b hold the same bytes: b against b is the same.
  EXPECT_EQ(Cli({"diff", b, b}).status, 0);
}

TEST(Diff, ExitStatusAsDiffGivesIt) {
  ScratchFolder folder;
  const Bytes original = Original();
  Bytes changed = original;
  changed[savemap::kSuspendAreaBase + 7600] ^= 0xFF;
  const std::string a = SaveFile(folder, "a.sav", original), b = SaveFile(folder, "b.sav", changed);
  const std::string noGame = SaveFile(folder, "none.sav", Bytes(1000, 0x41));

  struct StatusCase {
    std::vector<std::string> args;
    int status;
  };
  const StatusCase cases[] = {
      {{"diff", a, a}, 0},
      {{"diff", a, b}, 1},
      {{"diff", a, b, "--area", "save"}, 0},
      {{"diff", a, b, "--area", "suspend", "--json"}, 1},
      {{"diff", a, (folder / "missing.sav").string()}, 2},
      {{"diff", noGame, a}, 2},
      {{"diff", a, b, "--area", "all"}, 2},
      {{"diff", a}, 2},
  };
  for (const StatusCase& c : cases) {
    std::string trace;
    for (const std::string& arg : c.args) trace += " " + arg;
    SCOPED_TRACE(trace);
    const Result result = Cli(c.args);
    EXPECT_EQ(result.status, c.status);
    if (c.status == 2) {
      EXPECT_EQ(result.out, "");
      EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
    } else {
      EXPECT_EQ(result.err, "");
    }
  }
}

TEST(Diff, AByteNoFieldNamesIsShownWithItsOffsetAndBothValues) {
  ScratchFolder folder;
  Bytes original = Original(), changed = original;
  // Between the thirteenth member record (ends at 7571) and the item bag (7664).
  original[savemap::kSuspendAreaBase + 7600] = 0x12;
  changed[savemap::kSuspendAreaBase + 7600] = 0xA5;
  changed[savemap::kSuspendAreaBase + 7601] = original[savemap::kSuspendAreaBase + 7601] ^ 1;
  const std::string a = SaveFile(folder, "a.sav", original), b = SaveFile(folder, "b.sav", changed);
  const Result result = Cli({"diff", a, b});
  EXPECT_EQ(result.status, 1);
  char expected[128];
  std::snprintf(expected, sizeof expected,
                "suspend:\n  area offset 7600 (0x1db0), 2 bytes: 12 %02x -> a5 %02x\n",
                original[savemap::kSuspendAreaBase + 7601], changed[savemap::kSuspendAreaBase + 7601]);
  EXPECT_EQ(result.out, std::string("save: the same\n") + expected);
}

// A changed run of bytes is shown whole up to 16 bytes; a longer one is cut there, and says so.
TEST(Diff, ARunOfChangedBytesIsCutAfterSixteen) {
  struct Case {
    uint32_t length;
    bool cut;
  };
  for (const Case& c : {Case{15, false}, Case{16, false}, Case{17, true}}) {
    SCOPED_TRACE(c.length);
    ScratchFolder folder;
    Bytes original = Original(), changed = original;
    // Between the thirteenth member record (ends at 7571) and the item bag (7664).
    for (uint32_t i = 0; i < c.length; ++i) {
      original[7580 + i] = 0x00;
      changed[7580 + i] = 0xEE;
    }
    const std::string a = SaveFile(folder, "a.sav", original), b = SaveFile(folder, "b.sav", changed);
    const Result result = Cli({"diff", a, b, "--area", "save"});
    EXPECT_EQ(result.status, 1);
    std::string before, after;
    for (uint32_t i = 0; i < std::min<uint32_t>(c.length, 16); ++i) {
      before += i == 0 ? "00" : " 00";
      after += i == 0 ? "ee" : " ee";
    }
    const std::string more = c.cut ? " ..." : "";
    EXPECT_EQ(result.out, "save:\n  area offset 7580 (0x1d9c), " + std::to_string(c.length) +
                              " bytes: " + before + more + " -> " + after + more + "\n");
  }
}

// An id that no catalogue row holds shows as the row it stands for (the empty slot, "不明"):
// a change between two such ids is still named, by the stored numbers.
TEST(Diff, AChangeBetweenTwoUnknownIdsIsNamedByTheStoredNumbers) {
  struct Case {
    const char* name;
    uint32_t offset;  // in the first member's record
    uint32_t width;
    uint32_t before;
    uint32_t after;
  };
  const Case cases[] = {
      {"member.1.equip.weapon", savemap::member::kWeapon, 2, 21000, 21001},
      {"member.1.equip.accessory", savemap::member::kAccessory, 2, 1, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Bytes original = Original(), changed = original;
    const uint32_t at = savemap::MemberBase(0) + c.offset;
    for (uint32_t i = 0; i < c.width; ++i) {
      original[at + i] = static_cast<unsigned char>(c.before >> (8 * i));
      changed[at + i] = static_cast<unsigned char>(c.after >> (8 * i));
    }
    ScratchFolder folder;
    const std::string a = SaveFile(folder, "a.sav", WithChecksums(original));
    const std::string b = SaveFile(folder, "b.sav", WithChecksums(changed));
    const DiffOutput diff = DiffJson(a, b);
    EXPECT_EQ(diff.status, 1);
    EXPECT_EQ(diff.save.values, (Names{c.name, "checksum"}));
    EXPECT_TRUE(diff.save.rawOffsets.empty()) << "the change is named, not shown as bytes";
    const Result text = Cli({"diff", a, b, "--area", "save"});
    EXPECT_NE(text.out.find(std::string(c.name) + ": そうびなし (stored " + std::to_string(c.before) +
                            ") -> そうびなし (stored " + std::to_string(c.after) + ")\n"),
              std::string::npos)
        << text.out;
  }
}

TEST(Diff, FilesWithDifferentHeadersOrTrailersCompareTheirGameData) {
  ScratchFolder folder;
  const Bytes plain = Original();
  Bytes headed(154, 0x5A);
  headed.insert(headed.end(), plain.begin(), plain.end());
  Bytes trailed = plain;
  trailed.insert(trailed.end(), {1, 2, 3});
  const std::string a = SaveFile(folder, "a.sav", plain), b = SaveFile(folder, "b.sav", headed),
                    c = SaveFile(folder, "c.sav", trailed);

  const Result headers = Cli({"diff", a, b});
  EXPECT_EQ(headers.status, 0) << headers.err;
  EXPECT_EQ(headers.out,
            "headers differ: " + a + " has none, " + b + " 154 bytes\nsave: the same\nsuspend: the same\n");
  const Result trailers = Cli({"diff", c, a, "--json"});
  EXPECT_EQ(trailers.status, 0) << trailers.err;
  const nlohmann::json json = nlohmann::json::parse(trailers.out);
  EXPECT_EQ(json.at("same"), true);
  EXPECT_EQ(json.at("header").at("differ"), false);
  EXPECT_EQ(json.at("trailer"), (nlohmann::json{{"differ", true}, {"old_length", 3}, {"new_length", 0}}));
}

}  // namespace
}  // namespace cli
