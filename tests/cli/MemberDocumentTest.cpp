// The member document of "member --json" and "export" key by key, a name holding a
// backslash shown and typed back, and an import onto a member the list does not reach.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "CliFixture.h"
#include "character/MemberModel.h"

namespace cli {
namespace {

using Json = nlohmann::ordered_json;

// `ordered_json` keeps the keys in document order, where plain `json` would sort them, so
// comparing this list checks the order of the keys as well as their names.
std::vector<std::string> Keys(const Json& object) {
  std::vector<std::string> keys;
  for (auto it = object.begin(); it != object.end(); ++it) keys.push_back(it.key());
  return keys;
}

// Reads `width` bytes from `p`, lowest byte first, by starting at the highest: 6a 4a gives 0x4a,
// then 0x4a6a = 19050. `width` may be 4 at most, and the bytes must lie within the file, as
// nothing checks it here.
uint32_t Little(const Bytes& file, size_t p, size_t width) {
  uint32_t value = 0;
  for (size_t i = width; i-- > 0;) value = value << 8 | file[p + i];
  return value;
}

TEST(MemberJson, EveryKeyOfTheDocumentAndOfExport) {
  ScratchFolder folder;
  Bytes file = PartyImage();
  // MemberBase counts from 0, the command line from 1. No header is added because this image has
  // none.
  const size_t base = savemap::MemberBase(1);      // member 2: "Ab\x8ecd", job byte 2
  file[base + savemap::member::kSkinEyes] = 0x30;  // male, skin type 0 -> not listed
  const std::string path = SaveFile(folder, "party.sav", file);
  // Both commands must give the same document, so one set of checks serves the two.
  for (const std::vector<std::string>& command :
       {std::vector<std::string>{"member", path, "2", "--json"}, {"export", path, "--member", "2"}}) {
    SCOPED_TRACE(command[0]);
    const Result result = Cli(command);
    ASSERT_EQ(result.status, 0) << result.err;
    const Json member = Json::parse(result.out);
    EXPECT_EQ(Keys(member), (std::vector<std::string>{"name", "name_bytes", "job", "job_id", "sex", "status",
                                                      "learned", "equipment", "body", "appearance"}));
    EXPECT_EQ(member["name"], "Ab\\x8ecd");
    // All ten bytes of the name field are listed, the zeros after the name included.
    EXPECT_EQ(member["name_bytes"], Json({0x41, 0x62, 0x8e, 0x63, 0x64, 0, 0, 0, 0, 0}));
    EXPECT_EQ(member["job"], "そうりょ");
    EXPECT_EQ(member["job_id"], 2);
    EXPECT_EQ(member["sex"], "male");

    // An ASSERT, because rows up to 52 are indexed below.
    ASSERT_EQ(member["status"].size(), 53u);
    for (const Json& row : member["status"])
      EXPECT_EQ(Keys(row), (std::vector<std::string>{"field", "label", "value"}));
    EXPECT_EQ(member["status"][0], Json({{"field", "skill-points"},
                                         {"label", "スキルポイント"},
                                         {"value", file[base + savemap::member::kFreeSkillPoints]}}));
    // Row 0 is the skill points; from row 3 on, level and experience alternate by job, and the
    // skill lines end the list at row 52.
    EXPECT_EQ(member["status"][3]["field"], "level.warrior");
    EXPECT_EQ(member["status"][3]["label"], "Lv [せんし]");
    EXPECT_EQ(member["status"][52]["field"], "skill-line.survival");

    ASSERT_TRUE(member["learned"].is_array());
    for (const Json& row : member["learned"]) {
      const uint32_t k = row;
      // Skill bits run from the highest bit of each byte down: row 17 is in byte 2 under mask
      // 0x40.
      EXPECT_NE(file[base + savemap::member::kLearnedSkills + k / 8] & (0x80 >> (k % 8)), 0) << k;
    }

    const Json& equipment = member["equipment"];
    EXPECT_EQ(Keys(equipment), (std::vector<std::string>{"weapon", "shield", "head", "body", "arms", "legs",
                                                         "feet", "accessory"}));
    // Offsets in the order of the document's keys, not of the file. The loop pairs them by
    // position, so a new or moved slot needs its offset moved here too.
    const size_t slotOffsets[] = {366, 368, 364, 352, 360, 354, 362, 370};
    size_t i = 0;
    for (auto slot = equipment.begin(); slot != equipment.end(); ++slot, ++i) {
      EXPECT_EQ(Keys(*slot), (std::vector<std::string>{"id", "name", "stored"})) << slot.key();
      EXPECT_EQ((*slot)["stored"], Little(file, base + slotOffsets[i], 2)) << slot.key();
    }

    EXPECT_EQ(member["body"],
              Json({{"width", Little(file, base + 376, 2)}, {"height", Little(file, base + 378, 2)}}));

    const Json& appearance = member["appearance"];
    EXPECT_EQ(Keys(appearance),
              (std::vector<std::string>{"hair-style", "hair-colour", "face", "skin-colour", "eye-colour"}));
    for (auto type = appearance.begin(); type != appearance.end(); ++type)
      EXPECT_EQ(Keys(*type), (std::vector<std::string>{"type", "stored"})) << type.key();
    EXPECT_EQ(appearance["hair-style"]["stored"], file[base + 358]);
    // Type 0 has no entry in the list, yet the stored value is still given as it is in the file.
    EXPECT_EQ(appearance["skin-colour"]["stored"], 0);
    // The eye colour is the high half of the byte it shares with the skin, given without shifting:
    // 0x30, not 3.
    EXPECT_EQ(appearance["eye-colour"]["stored"], 0x30);
  }
}

TEST(MemberName, ABackslashIsShownDoubledAndTakenBackUnchanged) {
  ScratchFolder folder;
  Bytes file = PartyImage();
  const size_t name = savemap::MemberBase(2) + savemap::member::kName;
  SetName(file, name, "A\\x41");  // five bytes: A, a backslash, x, 4, 1
  const std::string in = SaveFile(folder, "in.sav", file), out = (folder / "out.sav").string();

  const Result text = Cli({"member", in, "3"});
  ASSERT_EQ(text.status, 0) << text.err;
  // The backslash has to be doubled: shown singly, this name would read as \x41, which typed back
  // means the one byte 41. The dump beside it shows the five bytes really stored.
  EXPECT_NE(text.out.find("Name    A\\\\x41  (41 5c 78 34 31 00 00 00 00 00)\n"), std::string::npos)
      << text.out;
  const Result json = Cli({"member", in, "3", "--json"});
  ASSERT_EQ(json.status, 0) << json.err;
  const std::string shown = Json::parse(json.out)["name"];
  EXPECT_EQ(shown, "A\\\\x41");

  // What was shown, typed back: the name box stores the bytes it showed.
  const Result set = Cli({"set", in, "member.3.name=" + shown, "-o", out});
  ASSERT_EQ(set.status, 0) << set.err;
  const Bytes written = ReadBytes(out);
  // The length is given because the text holds zero bytes, at which a plain literal would end.
  EXPECT_EQ(std::string(written.begin() + name, written.begin() + name + 10),
            std::string("A\\x41\0\0\0\0\0", 10));
  // Beyond the name, the whole file must equal what the window writes when member 3 is shown and
  // stored without a change.
  EXPECT_TRUE(written == WindowWrite(file, kOpenSave, [](CSaveData& doc) {
                CStatus entry = ListMembers(doc).at(2).entry;
                StoreMember(doc, entry, ReadMember(doc, entry));
              }));
}

TEST(Import, OntoAMemberPastTheListWritesNothing) {
  ScratchFolder folder;
  Bytes file = PartyImage();
  // An empty name ends the member list, so the third record is still in the file but can no longer
  // be addressed.
  SetName(file, savemap::MemberBase(2) + savemap::member::kName, "");  // two members listed
  const std::string in = SaveFile(folder, "in.sav", file), out = (folder / "out.sav").string();
  const std::string json = (folder / "member.json").string();
  // A valid document from the same file, so the member number is the one thing left to refuse.
  const Result exported = Cli({"export", in, "--member", "1"});
  ASSERT_EQ(exported.status, 0) << exported.err;
  WriteBytes(json, Bytes(exported.out.begin(), exported.out.end()));
  // The first number past the list, one far past it, and 0, which is below the first member.
  for (const char* number : {"3", "14", "0"}) {
    SCOPED_TRACE(number);
    const Result result = Cli({"import", in, "--member", number, json, "-o", out});
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.err, "tovarune-cli: no member " + std::string(number) + " (the area lists 2)\n");
    EXPECT_TRUE(ReadBytes(in) == file);
    // Neither the target nor a temporary file may have been created.
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"in.sav", "member.json"}));
  }
}

}  // namespace
}  // namespace cli
