// "info", "check", "run --list" and "--version" through the built program: what they print for people
// and for scripts, and their exit status.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>

#include "CliFixture.h"
#include "Version.h"
#include "bulk/CommandTable.h"

namespace cli {
namespace {

// Runs the built program through Cli and compares its stdout, stderr and exit status with expected
// text. The info and check tests prepare a save image in memory, write it to a scratch folder of
// their own with SaveFile and pass the path on, so edits to the bytes must come before SaveFile.
// Raw indexes into an image count from the start of the file, so the header length has to be added
// to an area offset, whereas CSaveData takes area offsets. The remaining tests need no file: they
// hold the command list, help and version output against the tables and constants compiled into
// the test.
TEST(Info, PrintsHeaderChecksumsMembersAndPartyValuesForEachHeaderAndArea) {
  for (uint32_t header : kHeaders) {
    for (const AreaCase& area : kAreas) {
      SCOPED_TRACE("header " + std::to_string(header) + ", " + area.name);
      ScratchFolder folder;
      Bytes file = PartyImage(header);
      // Money 1234 in the listed area only, so the table shows that area's value.
      const uint32_t money = header + area.base + savemap::kMoney;
      // Low byte first: 0x04D2 is 1234, and the two zeros clear the upper half of the four-byte
      // field.
      file[money] = 0xD2, file[money + 1] = 0x04, file[money + 2] = 0, file[money + 3] = 0;
      // This follows the money edit so that the checksum left in the save area covers the new
      // amount.
      file = WindowWrite(file, kOpenSave, [](CSaveData&) {});  // save area right, suspend wrong
      const std::string path = SaveFile(folder, "party.sav", file);

      const Result result = Cli({"info", path, "--area", area.name});
      EXPECT_EQ(result.status, 0) << result.err;
      EXPECT_EQ(result.err, "");
      const std::string& out = result.out;
      EXPECT_NE(out.find("Size    " + std::to_string(file.size()) + " bytes\n"), std::string::npos) << out;
      EXPECT_NE(out.find("Header  " + std::to_string(header) + " bytes"), std::string::npos) << out;
      EXPECT_TRUE(std::regex_search(out, std::regex("\nsave +yes +0x[0-9a-f]{8} +0x[0-9a-f]{8} +OK\n")))
          << out;
      EXPECT_TRUE(std::regex_search(out, std::regex("\nsuspend +yes +0x[0-9a-f]{8} +0x[0-9a-f]{8} +wrong\n")))
          << out;
      // Aligned by terminal columns: a wide character takes two, so every level ends in the
      // column where the header's "Level" ends.
      EXPECT_NE(out.find("#  Name      Job           Level\n"
                         "1  ロト      せんし        "),
                std::string::npos)
          << out;
      // After C++ and regex unescaping this matches a literal backslash, then x8e, then the
      // letters cd: the one byte that is not shown as text is escaped and its neighbours stay
      // readable.
      EXPECT_TRUE(std::regex_search(out, std::regex("\n2  Ab\\\\x8ecd  そうりょ      [ 0-9]{5}\n"))) << out;
      EXPECT_TRUE(std::regex_search(out, std::regex("\n3  Terry     まほうつかい  [ 0-9]{5}\n"))) << out;
      EXPECT_EQ(out.find("Hidden"), std::string::npos) << "the list stops at the first empty name";
      EXPECT_TRUE(std::regex_search(out, std::regex("\nmoney +お金 +1234  G\n"))) << out;
      EXPECT_TRUE(std::regex_search(out, std::regex("\ninn +リッカ宿屋 +[0-9]+  Level\n"))) << out;
    }
  }
}

TEST(Info, JsonCarriesTheCoresFiguresAndRawNameBytes) {
  ScratchFolder folder;
  const Bytes file = PartyImage(500);
  const std::string path = SaveFile(folder, "party.sav", file);
  // The --area option picks where members and party values are read; the areas array still reports
  // both areas.
  const Result result = Cli({"info", path, "--json", "--area", "suspend"});
  ASSERT_EQ(result.status, 0) << result.err;
  const nlohmann::json json = nlohmann::json::parse(result.out);

  EXPECT_EQ(json["size"], file.size());
  EXPECT_EQ(json["header_offset"], 500);
  for (size_t i = 0; i < 2; ++i) {
    CSaveData doc;
    // Opening the same bytes once per area lets the core library supply the expected checksums, so
    // none are hard-coded here.
    doc.Adopt(file, kAreas[i].openCommand);
    EXPECT_EQ(json["areas"][i]["area"], kAreas[i].name);
    EXPECT_EQ(json["areas"][i]["stored_checksum"], doc.ReadValue(savemap::kChecksum, 4));
    EXPECT_EQ(json["areas"][i]["computed_checksum"], doc.ComputeChecksum());
    // False for both areas, because this image was never passed through WithChecksums.
    EXPECT_EQ(json["areas"][i]["checksum_ok"], false);
  }
  ASSERT_EQ(json["members"].size(), 3u);
  EXPECT_EQ(json["members"][0]["name"], "ロト");
  EXPECT_EQ(json["members"][1]["name"], "Ab\\x8ecd");
  // The raw values keep 0x8e as a single number, where the name above spends four characters on
  // its escape.
  EXPECT_EQ(json["members"][1]["name_bytes"], nlohmann::json({65, 98, 0x8e, 99, 100}));
  EXPECT_EQ(json["members"][2]["job"], "まほうつかい");
  EXPECT_EQ(json["members"][2]["job_id"], 3);
  CSaveData suspend;
  suspend.Adopt(file, kOpenSuspend);
  // Levels are stored one byte per job, indexed by job id, so the + 3 must match the job_id
  // asserted above.
  EXPECT_EQ(json["members"][2]["level"],
            suspend.ReadByte(savemap::MemberBase(2) + savemap::member::kJobLevel + 3));
  ASSERT_EQ(json["party"].size(), 6u);
  EXPECT_EQ(json["party"][1]["field"], "bank");
  EXPECT_EQ(json["party"][1]["value"], suspend.ReadValue(savemap::kBank, 4));
  EXPECT_EQ(json["party"][5]["minimum"], 1);
  EXPECT_EQ(json["party"][5]["maximum"], 6);
}

TEST(Info, AJobOutsideTheTableShowsUnknownWithoutALevel) {
  ScratchFolder folder;
  Bytes file = PartyImage();
  file[savemap::MemberBase(0) + savemap::member::kCurrentJob] = 13;
  const Result result = Cli({"info", SaveFile(folder, "party.sav", file)});
  // The job column is 14 wide and the level column 5: the label fills 4, leaving 10 spaces of
  // padding, then 4 more before the right-aligned dash.
  EXPECT_NE(result.out.find("\n1  ロト      不明              -\n"), std::string::npos) << result.out;
}

// Status 0 means every checksum matches, 1 that one is wrong, and 2 that a file could not be read
// as a save.
TEST(Check, OneLinePerFileAndTheExitStatusOfTheWorstFile) {
  ScratchFolder folder;
  const std::string good = SaveFile(folder, "good.sav", WithChecksums(PartyImage(154)));
  Bytes suspendWrong = WithChecksums(PartyImage(0));
  // Flipping a bit after the checksums are set guarantees a mismatch. The index needs no header
  // term because this image has a header of 0.
  suspendWrong[savemap::kSuspendAreaBase + 200] ^= 1;
  const std::string bad = SaveFile(folder, "bad.sav", suspendWrong);
  Bytes noMagic = PartyImage(0);
  noMagic[0] = 'X';
  const std::string alien = SaveFile(folder, "alien.sav", noMagic);
  Bytes cut = PartyImage();
  // The beginning stays intact, so the file is still recognised as game data and the complaint is
  // about its length.
  cut.resize(40000);
  const std::string truncated = SaveFile(folder, "short.sav", cut);

  struct Case {
    std::vector<std::string> files;
    int status;
    std::string out;
    std::string err;  // a part of stderr, empty for none
  };
  // The mixed cases show that a refused file does not stop the ones after it, and that 2 outranks
  // 1 whichever comes first.
  const Case cases[] = {
      {{good}, 0, good + ": save OK suspend OK\n", ""},
      {{good, bad}, 1, good + ": save OK suspend OK\n" + bad + ": save OK suspend wrong\n", ""},
      {{alien, good}, 2, good + ": save OK suspend OK\n", alien + " holds no game data"},
      {{bad, truncated}, 2, bad + ": save OK suspend wrong\n", truncated + " is truncated"},
      {{(folder / "missing.sav").string()}, 2, "", "cannot open " + (folder / "missing.sav").string()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.files.front());
    std::vector<std::string> args{"check"};
    args.insert(args.end(), c.files.begin(), c.files.end());
    const Result result = Cli(args);
    EXPECT_EQ(result.status, c.status);
    EXPECT_EQ(result.out, c.out);
    // Searching for an empty string succeeds in any text, so silence on stderr needs an equality
    // test.
    if (c.err.empty()) {
      EXPECT_EQ(result.err, "");
    } else {
      EXPECT_NE(result.err.find(c.err), std::string::npos) << result.err;
      EXPECT_EQ(result.err.back(), '\n');
      EXPECT_EQ(result.err.find('\n'), result.err.size() - 1) << "one line: " << result.err;
    }
  }
}

TEST(RunList, NamesEveryCommandOnceInTableOrderWithItsLabel) {
  const Result result = Cli({"run", "--list"});
  ASSERT_EQ(result.status, 0) << result.err;
  std::istringstream lines(result.out);
  std::string line;
  std::getline(lines, line);  // header
  std::set<std::string> names;
  for (size_t i = 0; i < kSettingCommandCount; ++i) {
    ASSERT_TRUE(std::getline(lines, line));
    std::smatch match;
    // The match holds iterators into line, so line must not be read into again until the captures
    // have been used.
    ASSERT_TRUE(std::regex_match(line, match, std::regex(" *([0-9]+)  ([a-z-]+) +(.+)"))) << line;
    // Printed numbers start at 1 while table rows start at 0.
    EXPECT_EQ(match[1], std::to_string(i + 1));
    EXPECT_EQ(match[3], kSettingCommands[i].label);
    EXPECT_TRUE(names.insert(match[2]).second) << "twice: " << match[2];
  }
  // A further line would mean the program lists more commands than the table holds.
  EXPECT_FALSE(std::getline(lines, line));
}

TEST(Help, TheProgramAndEachSubcommandExplainThemselves) {
  for (const char* command :
       {"", "info", "check", "fix", "set", "run", "copy-area", "member", "export", "import"}) {
    SCOPED_TRACE(command);
    // The empty entry stands for the program itself and must be left out, not passed as an empty
    // argument.
    const Result result = *command ? Cli({command, "--help"}) : Cli({"--help"});
    EXPECT_EQ(result.status, 0);
    EXPECT_NE(result.out.find("Usage: tovarune-cli"), std::string::npos) << result.out;
  }
}

TEST(Version, BothSpellingsPrintTheProgramAndTheProjectsVersionAlone) {
  for (const char* flag : {"--version", "-V"}) {
    SCOPED_TRACE(flag);
    const Result result = Cli({flag});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, std::string("tovarune-cli ") + kTovaruneVersion + "\n");
    EXPECT_EQ(result.err, "");
  }
  // A subcommand is still required for anything else.
  EXPECT_EQ(Cli({}).status, 2);
}

}  // namespace
}  // namespace cli
