// Members through the built program: "member" shows what the character panel shows, "set"
// on member fields and "import" write what "決定" writes with those values on screen, and
// export then import is "コピー", "貼付", "決定".
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <regex>

#include "CliFixture.h"
#include "character/MemberModel.h"
#include "fields/Catalogue.h"
#include "fields/ValueNames.h"
#include "party/InputInfo.h"

namespace cli {
namespace {

using MemberEdit = std::function<void(CMemberValues&)>;

// Shows member `number` (from 1) in the panel, makes the edit on screen, presses "決定".
std::function<void(CSaveData&)> Decide(int number, MemberEdit edit) {
  // The number and the edit are copied into the function, which WindowWrite calls later on its own
  // document.
  return [=](CSaveData& doc) {
    // Members count from 1 and the list from 0, so member 3 is entry 2. A number outside the list,
    // 0 included, makes at() throw instead of reading past the end.
    CStatus entry = ListMembers(doc).at(static_cast<size_t>(number) - 1).entry;
    // The values are read from the document at the moment of the edit, so fields the edit leaves
    // alone are stored back as they were, and a Decide that follows another sees its result.
    CMemberValues values = ReadMember(doc, entry);
    edit(values);
    StoreMember(doc, entry, values);
  };
}

// Pairs the assignments for "set" with the window's edit. As in any such pair, openCommand has to
// agree with the --area in args, or with the save area when there is none.
struct SetCase {
  std::vector<std::string> args;
  SaveArea openCommand;
  std::function<void(CSaveData&)> edit;
};

// Runs one case on the image with the given header and compares the complete output with the
// window's. The header only shifts the data within the file; the same edit must hold for each one.
void ExpectSetWritesTheWindowsBytes(const SetCase& c, uint32_t header) {
  std::string trace;
  for (const std::string& arg : c.args) trace += " " + arg;
  SCOPED_TRACE("set" + trace + " (header " + std::to_string(header) + ")");
  ScratchFolder folder;
  const Bytes file = PartyImage(header);
  const std::string in = SaveFile(folder, "in.sav", file), out = (folder / "out.sav").string();
  // The target comes before the assignments here, so these runs also show that -o need not stand
  // at the end.
  std::vector<std::string> args{"set", in, "-o", out};
  args.insert(args.end(), c.args.begin(), c.args.end());
  const Result result = Cli(args);
  ASSERT_EQ(result.status, 0) << result.err;
  // The expected file starts again from the untouched image, never from the program's output, so
  // the two sides share only the input.
  const Bytes window = WindowWrite(file, c.openCommand, c.edit);
  EXPECT_TRUE(ReadBytes(out) == window) << "not the window's bytes";
}

TEST(SetMember, FieldsAreTakenAsThePanelTakesThemAndStoredByDecide) {
  // SetStatusText takes a row of the status list. Row 0 holds the skill points; the job numbered k
  // has its level in row 1 + 2k and its experience in row 2 + 2k. So exp.12 is row 26, the
  // warrior's level is row 3 and the mage's pair is rows 7 and 8. The two skill lines used are
  // rows 27 and 52, the last row of 53.
  const SetCase cases[] = {
      // Numbers: the number-entry rule, clamped at both ends.
      {{"member.1.level.warrior=150"},
       kOpenSave,
       Decide(1, [](CMemberValues& v) { SetStatusText(v, 3, "150"); })},
      {{"member.2.level.せんし=0"}, kOpenSave, Decide(2, [](CMemberValues& v) { SetStatusText(v, 3, "0"); })},
      {{"member.3.exp.12=-1", "--area", "suspend"},
       kOpenSuspend,
       Decide(3, [](CMemberValues& v) { SetStatusText(v, 26, "-1"); })},
      {{"member.1.skill-points=abc"},
       kOpenSave,
       Decide(1, [](CMemberValues& v) { SetStatusText(v, 0, "abc"); })},
      {{"member.1.skill-line.survival=101", "member.1.skill-line.剑スキル=7"},
       kOpenSave,
       Decide(1, [](CMemberValues& v) { SetStatusText(v, 52, "101"), SetStatusText(v, 27, "7"); })},
      {{"member.2.body-width=70000", "member.2.body-height= 12x"},
       kOpenSave,
       Decide(2,
              [](CMemberValues& v) { SetBodyText(v, kBodyWidthIndex, "70000"), SetBodyText(v, 1, " 12x"); })},
      {{"member.1.status=strongest"},
       kOpenSave,
       Decide(1, [](CMemberValues& v) { SetStatusLimits(v, true); })},
      {{"member.1.unlisted=normal"}, kOpenSave, Decide(1, [](CMemberValues& v) { v.normalBlock = true; })},
      // Choices by name, id or row; a sex change reaches the save through the skin.
      {{"member.1.job=sage"},
       kOpenSave,
       Decide(1, [](CMemberValues& v) { SelectRow(v, MemberPart::kJob, 11); })},
      {{"member.2.job=レンジャー", "member.2.sex=male"},
       kOpenSave,
       Decide(2,
              [](CMemberValues& v) {
                // Both assignments belong to one member and are made in one Decide: a single read,
                // two changes, a single store.
                SelectRow(v, MemberPart::kJob, 13);
                v.female = false;
              })},
      {{"member.3.sex=female", "member.3.skin-colour=タイプ3", "member.3.hair-style=7"},
       kOpenSave,
       Decide(3,
              [](CMemberValues& v) {
                // Sex and skin colour are stored in the same byte, so this case checks that
                // setting both keeps both. The hair style is given as a plain row number, while
                // the skin colour goes by its shown name.
                v.female = true;
                SelectRow(v, MemberPart::kSkin, 3);
                SelectRow(v, MemberPart::kHairStyle, 7);
              })},
      {{"member.1.equip.weapon=19050", "member.1.equip.accessory=けっこんゆびわ", "member.1.equip.feet=none"},
       kOpenSave,
       Decide(1,
              [](CMemberValues& v) {
                // SelectValue takes an item's id and SelectRow a place in the list. The command
                // accepts the id 19050, an item's name or "none", and "none" is row 0, the empty
                // slot.
                SelectValue(v, MemberPart::kWeapon, 19050);
                SelectValue(v, MemberPart::kAccessory, 18055);
                SelectRow(v, MemberPart::kShoes, 0);
              })},
      {{"member.2.skill.17=on", "member.2.skill.303=off", "member.2.skill.0=off"},
       kOpenSave,
       Decide(2,
              [](CMemberValues& v) { v.learned[17] = true, v.learned[303] = false, v.learned[0] = false; })},
      // Names: cut to the field without splitting a character; \xNN is one byte.
      {{"member.1.name=ロトロトロト"},
       kOpenSave,
       Decide(1, [](CMemberValues& v) { SetNameText(v, "ロトロトロト"); })},
      {{"member.3.name=\\x8e\\\\z"},
       kOpenSave,
       Decide(3, [](CMemberValues& v) { SetNameText(v, "\x8e\\z"); })},
      // Several members and a party value at once: each member decided once.
      {{"member.2.level.mage=5", "money=3", "member.1.face=タイプ2", "member.2.exp.mage=9"},
       kOpenSave,
       [](CSaveData& doc) {
         // The command line mixes the members, with member 2 before and after member 1. The
         // expected side gathers both of member 2's fields into one Decide; the order of the three
         // stores does not matter, as each touches other bytes.
         StoreInputValue(doc, kInputInfoTable[0], "3");
         Decide(2, [](CMemberValues& v) { SetStatusText(v, 7, "5"), SetStatusText(v, 8, "9"); })(doc);
         Decide(1, [](CMemberValues& v) { SelectRow(v, MemberPart::kFace, 2); })(doc);
       }},
  };
  // Each case runs once for each header, and each run has its own folder.
  for (const SetCase& c : cases)
    for (uint32_t header : kHeaders) ExpectSetWritesTheWindowsBytes(c, header);
}

TEST(SetMember, TheNameAsShownKeepsTheBytesBehindItsEnd) {
  ScratchFolder folder;
  Bytes file = PartyImage();
  // MemberBase counts from 0, so 2 is the member that the command calls member.3. The image has no
  // header, and the offset therefore applies to the file directly.
  const uint32_t name = savemap::MemberBase(2) + savemap::member::kName;
  // The length is given because a plain literal would end at the zero byte: five letters, the zero
  // and three more bytes make 9.
  SetName(file, name, std::string("Terry\0xyz", 9));
  const std::string in = SaveFile(folder, "in.sav", file), out = (folder / "out.sav").string();
  struct Case {
    const char* typed;
    std::string stored;
  };
  // Typing the name exactly as shown leaves all ten bytes alone, with xyz still behind the zero.
  // One changed letter makes it a new name, and the rest of the field is filled with zeros: five
  // letters and five zeros.
  const Case cases[] = {{"Terry", std::string("Terry\0xyz\0", 10)},
                        {"Terri", std::string("Terri\0\0\0\0\0", 10)}};
  for (const Case& c : cases) {
    // Both rounds read the same untouched input and write over the same output, so the second
    // result does not depend on the first.
    ASSERT_EQ(Cli({"set", in, std::string("member.3.name=") + c.typed, "-o", out}).status, 0);
    const Bytes written = ReadBytes(out);
    // The field is cut out by its fixed width of ten bytes, since a string ended by the first zero
    // would hide what lies behind it.
    EXPECT_EQ(std::string(written.begin() + name, written.begin() + name + 10), c.stored) << c.typed;
  }
}

TEST(SetMember, UnknownMembersFieldsAndValuesWriteNothing) {
  struct Case {
    std::string assignment;
    std::string message;
  };
  // Many values sit just outside a limit: member 4 of 3, member 0 where counting starts at 1,
  // skill 304 after the last row 303. Job 13 is refused although the job list has a row 13, so
  // that number is not taken as a row. The item refused for the shield is a known weapon, which
  // shows that names are looked up per slot.
  const Case cases[] = {
      {"member.4.job=sage", "no member 4 (the area lists 3)"},
      {"member.0.job=sage", "no member 0"},
      {"member.x.job=sage", "unknown field 'member.x.job'"},
      {"member.1.colour=red", "unknown field 'member.1.colour'"},
      {"member.1.level=5", "unknown field 'member.1.level'"},
      {"member.1.job.sage=1", "unknown field 'member.1.job.sage'"},
      {"member.1.level.cook=5", "unknown level 'cook' in member.1.level.cook"},
      {"member.1.job=13", "unknown value '13' for member.1.job"},
      {"member.1.sex=other", "unknown value 'other' for member.1.sex"},
      {"member.1.skill.304=on", "unknown skill '304'"},
      {"member.1.skill.3=yes", "unknown value 'yes' for member.1.skill.3"},
      {"member.1.equip.weapon=21000", "unknown item 21000 for member.1.equip.weapon"},
      {"member.1.equip.hat=none", "unknown equip 'hat'"},
      {"member.1.equip.shield=くだものナイフ", "unknown item 'くだものナイフ' for member.1.equip.shield"},
      {"member.1.hair-colour=タイプ11", "unknown value 'タイプ11' for member.1.hair-colour"},
      {"member.1.name=a\\q", "unknown value 'a\\q' for member.1.name"},
  };
  ScratchFolder folder;
  const Bytes file = PartyImage(154);
  const std::string in = SaveFile(folder, "in.sav", file), out = (folder / "out.sav").string();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.assignment);
    // A valid change to member 2 goes first each time, so the command has to drop work it could
    // have done, and not merely skip the bad word.
    const Result result = Cli({"set", in, "member.2.level.warrior=5", c.assignment, "-o", out});
    EXPECT_EQ(result.status, 2);
    EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
    EXPECT_EQ(result.err.find('\n'), result.err.size() - 1) << result.err;
    EXPECT_TRUE(ReadBytes(in) == file);
    // The output must not exist at all; as the folder is shared by the cases, a file left by one
    // would fail the rest too.
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"in.sav"});
  }
}

// An appearance type is taken by its row number only inside its list: the last row is the
// list's, one past it is no row at all.
TEST(SetMember, AnAppearanceRowPastItsListIsRefused) {
  ScratchFolder folder;
  const Bytes file = PartyImage();
  const std::string in = SaveFile(folder, "in.sav", file), out = (folder / "out.sav").string();
  for (const CAppearanceType& type : kAppearanceTypes) {
    const std::string key = type.name;
    // Finds the command's field by the same name that the model uses for the appearance type,
    // which ties the two tables together.
    const auto field = std::find_if(fields::MemberFields().begin(), fields::MemberFields().end(),
                                    [&](const fields::CMemberField& f) { return f.key == key; });
    // The iterator is dereferenced next, and doing that with end() is undefined, so a type without
    // a field stops the test here.
    ASSERT_NE(field, fields::MemberFields().end()) << key;
    // Rows count from 0, so the number of options is itself the first row that does not exist.
    // With 8 options, 8 is refused and 7 is accepted.
    const std::string name = std::string("member.1.") + key, rows = std::to_string(field->options.size());
    SCOPED_TRACE(name + " of " + rows + " rows");
    const Result past = Cli({"set", in, name + "=" + rows, "-o", out});
    EXPECT_EQ(past.status, 2);
    EXPECT_EQ(past.err, "tovarune-cli: unknown value '" + rows + "' for " + name + "\n");
    // Has to come before the accepted run below, which does create the output.
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"in.sav"}) << "nothing written";
    const Result last = Cli({"set", in, name + "=" + std::to_string(field->options.size() - 1), "-o", out});
    EXPECT_EQ(last.status, 0) << last.err;
    // Clears the folder for the next type; a leftover output would look like a refused value that
    // was written after all.
    std::filesystem::remove(out);
  }
  EXPECT_TRUE(ReadBytes(in) == file);
}

// Control bytes in a name never reach the terminal as they are: each shows as \xNN, DEL
// (0x7f) and ESC included, as the name box would show no character for them either.
TEST(Member, ControlBytesOfANameAreShownEscaped) {
  struct Case {
    const char* bytes;
    const char* shown;
  };
  // The literals are split because a hexadecimal escape takes every hex digit that follows.
  // "\x7fB" in one piece would read B as part of the number, and the same goes for D after \x1f.
  // The escape before "[2J" needs no split, as a bracket is no hex digit.
  const Case cases[] = {
      {"A\x7f"
       "B",
       "A\\x7fB"},
      {"\x1b[2J", "\\x1b[2J"},
      {"C\x01\x1f"
       "D",
       "C\\x01\\x1fD"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    ScratchFolder folder;
    Bytes file = PartyImage();
    SetName(file, savemap::MemberBase(0) + savemap::member::kName, c.bytes);
    const std::string path = SaveFile(folder, "party.sav", file);
    const Result member = Cli({"member", path, "1"});
    ASSERT_EQ(member.status, 0) << member.err;
    // The two spaces and the bracket belong to the pattern, so the name must end right after its
    // escaped form.
    EXPECT_NE(member.out.find(std::string("Name    ") + c.shown + "  ("), std::string::npos) << member.out;
    const Result info = Cli({"info", path});
    // "info" prints names in its own table, so it has to escape them as well and is checked apart
    // from "member".
    EXPECT_NE(info.out.find(std::string("1  ") + c.shown + " "), std::string::npos) << info.out;
    // Line breaks are allowed, as they separate the rows. Where char is signed, the bytes of
    // Japanese text are negative, and the test for b >= 0 keeps them from being counted as control
    // bytes.
    for (const Result* shown : {&member, &info})
      EXPECT_EQ(std::count_if(shown->out.begin(), shown->out.end(),
                              [](char b) { return (b >= 0 && b < 0x20 && b != '\n') || b == 0x7f; }),
                0)
          << "a control byte reached the output";
  }
}

TEST(Member, ShowsWhatThePanelShows) {
  ScratchFolder folder;
  Bytes file = PartyImage(500);
  // Adds up the header, the start of the suspend area and the second member's place in it.
  // MemberBase(1) is the member given as 2 on the command line.
  const uint32_t base = 500 + savemap::kSuspendAreaBase + savemap::MemberBase(1);
  // Item ids are stored with the low byte first: 0x4A6A is 74 * 256 + 106 = 19050.
  file[base + savemap::member::kWeapon] = 0x6A, file[base + savemap::member::kWeapon + 1] = 0x4A;  // 19050
  file[base + savemap::member::kShield] = 0x50,
              file[base + savemap::member::kShield + 1] = 0x52;  // 21072, unknown
  // One byte holds three things. Bit 0 is the sex, the rest of the low half is the skin and the
  // high half the eyes. 0x35 splits into 5 and 48: the 5 is female with skin value 2, shown as
  // type 3, and 48 is eye value 3, shown as type 4.
  file[base + savemap::member::kSkinEyes] = 0x35;                // female
  // Job number 4 has its level in status row 1 + 2 * 4 = 9, the row that the text and the JSON are
  // checked for below.
  file[base + savemap::member::kJobLevel + 4] = 77;
  const std::string path = SaveFile(folder, "party.sav", file);

  const Result text = Cli({"member", path, "2", "--area", "suspend"});
  ASSERT_EQ(text.status, 0) << text.err;
  // The byte 8e begins no valid character and is shown as an escape of exactly two digits, so the
  // c and d after it are letters of the name. The brackets list all ten bytes, with the zeros
  // behind the end.
  EXPECT_NE(text.out.find("Name    Ab\\x8ecd  (41 62 8e 63 64 00 00 00 00 00)\n"), std::string::npos)
      << text.out;
  EXPECT_NE(text.out.find("Job     そうりょ\n"), std::string::npos);
  EXPECT_NE(text.out.find("Sex     おんな (female)\n"), std::string::npos);
  // The search runs over the whole text, so each pattern carries its own line breaks to tie it to
  // one full row. A space followed by + accepts whatever padding the columns have.
  const auto row = [&](const char* pattern) { return std::regex_search(text.out, std::regex(pattern)); };
  EXPECT_TRUE(row("\n  9  level\\.martial-artist +Lv \\[ぶとうか\\] +77\n")) << text.out;
  EXPECT_TRUE(row("\nweapon +19050  くだものナイフ\n")) << text.out;
  // An id the catalogue lacks shows as the empty slot, the stored id beside it.
  EXPECT_TRUE(row("\nshield +65535  そうびなし +21072\n")) << text.out;
  // The last column is the stored part of the shared byte and not the row: 5 still includes the
  // bit for the sex.
  EXPECT_TRUE(row("\nskin-colour +タイプ3 +5\n")) << text.out;
  EXPECT_TRUE(row("\neye-colour +タイプ4 +48\n")) << text.out;

  const Result json = Cli({"member", path, "2", "--area", "suspend", "--json"});
  ASSERT_EQ(json.status, 0) << json.err;
  // "member --json" and "export" must agree to the last byte, so what is shown can be imported as
  // it stands.
  EXPECT_EQ(json.out, Cli({"export", path, "--member", "2", "--area", "suspend"}).out);
  const nlohmann::json member = nlohmann::json::parse(json.out);
  CSaveData doc;
  // Opened on the suspend area like the command, so that ReadMember looks at the member patched
  // above; its list index 1 is member 2.
  doc.Adopt(file, kOpenSuspend);
  const CMemberValues shown = ReadMember(doc, ListMembers(doc)[1].entry);
  EXPECT_EQ(member["name_bytes"], nlohmann::json({0x41, 0x62, 0x8e, 0x63, 0x64, 0, 0, 0, 0, 0}));
  // Checked with ASSERT because the loop below reads a row for each index up to this count.
  ASSERT_EQ(member["status"].size(), kStatusRowCount);
  for (size_t row = 0; row < kStatusRowCount; ++row)
    EXPECT_EQ(member["status"][row]["value"], shown.status[row]);
  // A literal number beside the comparison with the model, which would not notice a mistake made
  // in ReadMember itself.
  EXPECT_EQ(member["status"][9]["value"], 77);
  EXPECT_EQ(member["learned"].size(), shown.learned.count());
  // The id is what the panel selects, 65535 for the empty slot, while "stored" keeps the number
  // from the file, so an unknown item is not lost from view.
  EXPECT_EQ(member["equipment"]["shield"],
            nlohmann::json({{"id", 65535}, {"name", "そうびなし"}, {"stored", 21072}}));
  EXPECT_EQ(member["sex"], "female");

  // Without --area the save area is listed, and the number is checked against its three members.
  EXPECT_EQ(Cli({"member", path, "4"}).err, "tovarune-cli: no member 4 (the area lists 3)\n");
}

// Export member `from` of one file and import it onto member `to` of another (or the same)
// file: the bytes of "決定" on `to` with `from`'s values on screen.
TEST(ExportImport, CarriesAMemberAsCopyPasteAndDecide) {
  // With sameFile set, both headers and both areas have to match, since the expected copy is made
  // inside one opened document.
  struct Case {
    uint32_t fromHeader;
    const char* fromArea;
    int from;
    uint32_t toHeader;
    const char* toArea;
    int to;
    bool sameFile;
  };
  const Case cases[] = {
      {0, "save", 1, 0, "save", 3, true},  // within one file: コピー, 貼付, 決定
      {154, "suspend", 2, 154, "suspend", 1, true},
      {500, "save", 2, 0, "suspend", 2, false},  // the female member with the odd name bytes
      {0, "suspend", 3, 154, "save", 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.from) + " onto " + std::to_string(c.to) +
                 (c.sameFile ? " (same file)" : ""));
    ScratchFolder folder;
    Bytes source = PartyImage(c.fromHeader, 111);
    // Sets only the bit for the sex and leaves skin and eyes alone. The suspend area's offset is
    // missing on purpose of the case that uses it: it exports member 2 from the save area.
    source[c.fromHeader + savemap::MemberBase(1) + savemap::member::kSkinEyes] |= 1;
    // Within one file the target is the already changed source; a fresh image would lack the bit
    // just set.
    const Bytes target = c.sameFile ? source : PartyImage(c.toHeader, 222);
    const std::string from = SaveFile(folder, "from.sav", source);
    const std::string to = c.sameFile ? from : SaveFile(folder, "to.sav", target);
    const std::string json = (folder / "member.json").string(), out = (folder / "out.sav").string();

    const Result exported = Cli({"export", from, "--member", std::to_string(c.from), "--area", c.fromArea});
    ASSERT_EQ(exported.status, 0) << exported.err;
    // "export" prints to standard output, and "import" reads a file, so the text is stored byte
    // for byte in between.
    WriteBytes(json, Bytes(exported.out.begin(), exported.out.end()));
    const Result imported =
        Cli({"import", to, "--member", std::to_string(c.to), json, "--area", c.toArea, "-o", out});
    ASSERT_EQ(imported.status, 0) << imported.err;

    const auto area = [](const char* name) { return std::string(name) == "save" ? kOpenSave : kOpenSuspend; };
    CSaveData sourceDoc;
    sourceDoc.Adopt(source, area(c.fromArea));
    // The values are read from the source before the target is opened, as the panel holds them on
    // screen when another file follows.
    const CMemberValues shown = ReadMember(sourceDoc, ListMembers(sourceDoc).at(c.from - 1).entry);
    // Within one file the expected bytes come from CopyMember; between files there is no common
    // document, so the values read above are stored onto the target's member. The entry is looked
    // up in the target, because its place there is what must be written.
    const Bytes window = WindowWrite(target, area(c.toArea), [&](CSaveData& doc) {
      CStatus entry = ListMembers(doc).at(c.to - 1).entry;
      if (c.sameFile)
        CopyMember(doc, ListMembers(doc).at(c.from - 1).entry, entry);
      else
        StoreMember(doc, entry, shown);
    });
    EXPECT_TRUE(ReadBytes(out) == window) << "not the window's bytes";
    // For a case within one file this is also the file that was exported, so it covers both
    // commands.
    EXPECT_TRUE(ReadBytes(to) == target) << "the input changed";
  }
}

TEST(Import, ADocumentItCannotTakeWholeWritesNothing) {
  ScratchFolder folder;
  const Bytes file = PartyImage();
  const std::string in = SaveFile(folder, "in.sav", file), out = (folder / "out.sav").string();
  // Each broken document starts from a real export, so exactly one thing is wrong with it and the
  // message can be tied to that.
  const Result exported = Cli({"export", in, "--member", "1"});
  ASSERT_EQ(exported.status, 0);
  const nlohmann::json good = nlohmann::json::parse(exported.out);

  struct Case {
    const char* what;
    std::function<std::string()> document;
    std::string message;
  };
  // Turns a change into a function that makes the document's text. Each call works on a fresh copy
  // of the good one, so the changes never add up from case to case.
  const auto changed = [&](std::function<void(nlohmann::json&)> change) {
    return [=] {
      nlohmann::json json = good;
      change(json);
      return json.dump();
    };
  };
  // The sizes are missed by one: erasing row 52 leaves 52 of 53 status rows, a pushed byte makes
  // the name eleven long, and skill row 304 follows the last one, 303. The first case is text that
  // breaks off, which only a plain string can give, as dump() writes complete JSON.
  const Case cases[] = {
      {"not JSON", [] { return std::string("{\"name\": "); }, "no JSON"},
      {"a list", [] { return std::string("[1, 2]"); }, "no member object"},
      {"no status", changed([](nlohmann::json& j) { j.erase("status"); }), "no \"status\""},
      {"short status", changed([](nlohmann::json& j) { j["status"].erase(52); }),
       "\"status\" is no list of 53 rows"},
      {"negative level", changed([](nlohmann::json& j) { j["status"][1]["value"] = -1; }),
       "status row 1 is no number"},
      {"learned row 304", changed([](nlohmann::json& j) { j["learned"].push_back(304); }),
       "no learned skill row 304"},
      {"unknown item", changed([](nlohmann::json& j) { j["equipment"]["weapon"]["id"] = 21000; }),
       "unknown item 21000 for weapon"},
      {"unknown type", changed([](nlohmann::json& j) { j["appearance"]["face"]["type"] = "タイプ99"; }),
       "unknown face 'タイプ99'"},
      {"name byte 256", changed([](nlohmann::json& j) { j["name_bytes"][0] = 256; }),
       "a name byte is above 255"},
      {"eleven name bytes", changed([](nlohmann::json& j) { j["name_bytes"].push_back(0); }),
       "\"name_bytes\" is no list of 10 bytes"},
      {"unknown job", changed([](nlohmann::json& j) { j["job"] = "cook"; }), "unknown job 'cook'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string json = (folder / "member.json").string();
    const std::string text = c.document();
    WriteBytes(json, Bytes(text.begin(), text.end()));
    const Result result = Cli({"import", in, "--member", "2", json, "-o", out});
    EXPECT_EQ(result.status, 2);
    // The message must begin with the path of the JSON file, so the user sees that the document is
    // at fault and not the save.
    EXPECT_NE(result.err.find(json + ": " + c.message), std::string::npos) << result.err;
    EXPECT_EQ(result.err.find('\n'), result.err.size() - 1) << result.err;
    EXPECT_TRUE(ReadBytes(in) == file);
    // The document is overwritten in each round, so two names are all there may be; an output file
    // would be a third.
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"in.sav", "member.json"}));
  }
  EXPECT_EQ(Cli({"import", in, "--member", "9", (folder / "member.json").string(), "-o", out}).status, 2);
}

}  // namespace
}  // namespace cli
