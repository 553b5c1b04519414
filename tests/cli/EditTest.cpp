// The writing subcommands through the built program: each writes exactly the bytes that
// the window writes for the same edit (the same core calls on the same file), by the rules
// of a safe write; and bad input writes nothing at all.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>

#include <cstring>
#include <functional>

#include "CliFixture.h"
#include "bulk/CommandTable.h"
#include "party/InputInfo.h"

namespace cli {
namespace {

using Edit = std::function<void(CSaveData&)>;

// The party panel's "決定" with typed text on row `row`.
Edit Decide(size_t row, const char* typed) {
  // Everything is captured by value, because the edit runs long after Decide has returned. Only
  // the pointer of the typed text is copied, so it must outlive the edit, as the string literals
  // passed in this file do.
  return [=](CSaveData& doc) { StoreInputValue(doc, kInputInfoTable[row], typed); };
}

// One edit told twice: as command-line words and as the window's own core calls. Nothing derives
// one from the other, so a new case has to keep both sides in step by hand.
struct EditCase {
  std::vector<std::string> args;  // after FILE and before -o OUT
  // Must be the area that the words in args lead to. Without --area the set, run and fix cases
  // pair with kOpenSave, and "--area suspend" pairs with kOpenSuspend.
  SaveArea openCommand;
  Edit edit;
};

// Runs `subcommand FILE args -o OUT` on the party image of every header and compares OUT
// with what the window writes; FILE must stay as it was.
void ExpectWindowBytes(const std::string& subcommand, const EditCase& c) {
  // Each header gets a scratch folder of its own, so no output of one round can be taken for the
  // output of the next.
  for (uint32_t header : kHeaders) {
    std::string trace = subcommand;
    for (const std::string& arg : c.args) trace += " " + arg;
    SCOPED_TRACE(trace + " (header " + std::to_string(header) + ")");
    ScratchFolder folder;
    const Bytes file = PartyImage(header);
    // Only the input is created here; out is just a path, so a file found there later was made by
    // the program.
    const std::string in = SaveFile(folder, "in.sav", file), out = (folder / "out.sav").string();
    std::vector<std::string> args{subcommand, in};
    args.insert(args.end(), c.args.begin(), c.args.end());
    args.insert(args.end(), {"-o", out});
    const Result result = Cli(args);
    // Without a successful run there is no output worth reading. ASSERT leaves only this helper,
    // so the caller still goes on to its next case.
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.err, "");
    // The whole file is compared, header and both areas, so a stray write outside the edited
    // fields fails too. Comparing inside EXPECT_TRUE keeps a failure from printing two whole
    // images.
    EXPECT_TRUE(ReadBytes(out) == WindowWrite(file, c.openCommand, c.edit)) << "not the window's bytes";
    EXPECT_TRUE(ReadBytes(in) == file) << "the input changed";
    // The exact list rules out both a leftover temporary file and a backup: writing with -o makes
    // no .bak.
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"in.sav", "out.sav"}));
  }
}

TEST(Set, PartyValuesAreClampedAsThePanelsDecideClampsThem) {
  // The expected side runs StoreInputValue on the same text, so no limit is spelled out in this
  // table. 20000000000 does not fit in 32 bits (the largest is 4294967295), which checks that long
  // input is not wrapped before it is clamped. The last case names money twice: assignments apply
  // from left to right, so 2 is stored and inn=3 stays.
  const EditCase cases[] = {
      {{"money=9999999"}, kOpenSave, Decide(0, "9999999")},
      {{"money=10000000"}, kOpenSave, Decide(0, "10000000")},  // above: the maximum
      {{"money=-5"}, kOpenSave, Decide(0, "-5")},              // negative: the maximum too
      {{"bank=0", "--area", "suspend"}, kOpenSuspend, Decide(1, "0")},
      {{"battles=20000000000"}, kOpenSave, Decide(2, "20000000000")},
      {{"quests=abc"}, kOpenSave, Decide(3, "abc")},  // no digits: the minimum
      {{"alchemy= 42x"}, kOpenSave, Decide(4, " 42x")},
      {{"inn=0"}, kOpenSave, Decide(5, "0")},  // below: the minimum 1
      {{"inn=7", "--area", "suspend"}, kOpenSuspend, Decide(5, "7")},
      {{"money=1", "inn=3", "money=2"},
       kOpenSave,
       [](CSaveData& doc) { Decide(0, "1")(doc), Decide(5, "3")(doc), Decide(0, "2")(doc); }},
  };
  for (const EditCase& c : cases) ExpectWindowBytes("set", c);
}

// The table above compares two users of the same core; this test pins the stored numbers
// themselves, so a changed limit shows here.
TEST(Set, ClampingLandsOnTheLimitsThemselves) {
  ScratchFolder folder;
  const std::string in = SaveFile(folder, "in.sav", PartyImage()), out = (folder / "out.sav").string();
  // All three values fall outside their ranges: -1 becomes the maximum 9999999, 0 rises to 1, and
  // 999 drops to 255, the most one byte holds.
  ASSERT_EQ(Cli({"set", in, "money=-1", "inn=0", "quests=999", "-o", out}).status, 0);
  CSaveData doc;
  // The command had no --area, so the result is opened on the save area to read back what it
  // changed.
  doc.Adopt(ReadBytes(out), kOpenSave);
  EXPECT_EQ(doc.ReadValue(savemap::kMoney, 4), 9999999u);
  EXPECT_EQ(doc.ReadValue(savemap::kInnLevel, 1), 1u);
  EXPECT_EQ(doc.ReadValue(savemap::kQuests, 1), 255u);
  // The stored sum must match the area after the edit; values changed without a new checksum would
  // fail here.
  EXPECT_EQ(doc.ReadValue(savemap::kChecksum, 4), doc.ComputeChecksum());
}

TEST(Run, CommandsRunInTableOrderAsASaveWithThoseTicks) {
  // One flag for each row of kSettingCommands, at the same index; the array goes to
  // RunTickedCommands as the ticked list.
  bool all[kSettingCommandCount];
  std::fill(std::begin(all), std::end(all), true);
  std::vector<std::string> everyLabel, everyNameBackwards;
  for (const CSettingCommand& command : kSettingCommands) everyLabel.push_back(command.label);
  // The command names are read from the program's own list, while the labels come from the table,
  // so both spellings of each command get run.
  const Result list = Cli({"run", "--list"});
  std::istringstream lines(list.out);
  std::string line;
  // The first line of the list is its heading and is dropped; otherwise it would be counted as a
  // command.
  std::getline(lines, line);
  while (std::getline(lines, line)) {
    std::istringstream cells(line);
    std::string number, name;
    // Extraction splits at white space, so only the first two cells are taken and the rest of the
    // line is ignored.
    cells >> number >> name;
    // Inserting at the front turns the order round: the last command listed is the first one given
    // to "run". The result must still match a run in table order.
    everyNameBackwards.insert(everyNameBackwards.begin(), name);
  }
  // Stops before the cases if the list was misread; a missing name would otherwise show up only as
  // a puzzling difference in bytes.
  ASSERT_EQ(everyNameBackwards.size(), kSettingCommandCount);

  // Builds the edit for a few ticked rows. The rows are copied into the returned function, since
  // the argument is gone by the time the edit runs.
  const auto ticks = [](std::vector<size_t> rows) {
    return [rows](CSaveData& doc) {
      // The empty braces clear every flag first, so only the rows named are ticked. A row must be
      // below kSettingCommandCount.
      bool ticked[kSettingCommandCount] = {};
      for (size_t row : rows) ticked[row] = true;
      RunTickedCommands(doc, ticked);
    };
  };
  std::vector<std::string> allByLabel = everyLabel;
  allByLabel.push_back("--area");
  allByLabel.push_back("suspend");
  // The first case gives every name backwards on the save area, the second gives every label on
  // the suspend area. Their edits refer to the local array all, which lives until the loop below
  // is done.
  const EditCase cases[] = {
      {everyNameBackwards, kOpenSave, [&](CSaveData& doc) { RunTickedCommands(doc, all); }},
      {allByLabel, kOpenSuspend, [&](CSaveData& doc) { RunTickedCommands(doc, all); }},
      // Given Max first, the clear still runs first and Max wins, as in the list.
      {{"お金Max", "money-clear"}, kOpenSave, ticks({2, 3})},
      {{"weapons-max", "weapons-clear", "inn-clear"}, kOpenSave, ticks({10, 14, 15})},
  };
  for (const EditCase& c : cases) ExpectWindowBytes("run", c);
}

TEST(Fix, StoresTheRightChecksumOfTheAreasNamed) {
  // One window save stores the checksum of one area only, so "both" needs two. This edit saves a
  // snapshot with the suspend area open and adopts the result with the save area open again; the
  // WindowWrite around it then stores the save area's sum.
  const Edit storeSuspend = [](CSaveData& doc) {
    Bytes bytes = fixture::Snapshot(doc);
    doc.Adopt(WindowWrite(bytes, kOpenSuspend, [](CSaveData&) {}), kOpenSave);
  };
  // The empty edits are the point: "fix" must equal opening the area in the window and saving it
  // with nothing changed.
  const EditCase cases[] = {
      {{}, kOpenSave, [](CSaveData&) {}},
      {{"--area", "suspend"}, kOpenSuspend, [](CSaveData&) {}},
      {{"--area", "both"}, kOpenSave, storeSuspend},
  };
  for (const EditCase& c : cases) ExpectWindowBytes("fix", c);
}

TEST(CopyArea, CopiesTheOtherAreaAsTheMenuDoes) {
  // The opened area is the one that --to does not name, while CopyArea receives the one it does.
  // "--to suspend" therefore pairs kOpenSave with SaveArea::kSuspend.
  const EditCase cases[] = {
      {{"--to", "suspend"}, kOpenSave, [](CSaveData& doc) { doc.CopyArea(SaveArea::kSuspend); }},
      {{"--to", "save"}, kOpenSuspend, [](CSaveData& doc) { doc.CopyArea(SaveArea::kSave1); }},
  };
  for (const EditCase& c : cases) ExpectWindowBytes("copy-area", c);
}

TEST(InPlace, KeepsTheFirstBackupAndNeverReplacesIt) {
  ScratchFolder folder;
  const Bytes original = PartyImage(154);
  const std::string file = SaveFile(folder, "game.sav", original);
  ASSERT_EQ(Cli({"set", file, "money=1", "--in-place"}).status, 0);
  // The file after the first edit is the starting point of the second, so it is read before the
  // next command overwrites it.
  const Bytes once = ReadBytes(file);
  EXPECT_TRUE(once == WindowWrite(original, kOpenSave, Decide(0, "1")));
  EXPECT_TRUE(ReadBytes(file + ".bak") == original);

  ASSERT_EQ(Cli({"set", file, "money=2", "--in-place"}).status, 0);
  // The expected bytes build on once and not on original: the second run edits the current file
  // and does not go back to the backup.
  EXPECT_TRUE(ReadBytes(file) == WindowWrite(once, kOpenSave, Decide(0, "2")));
  // A backup taken anew on each run would now hold once, with money at 1, and the untouched save
  // would be lost.
  EXPECT_TRUE(ReadBytes(file + ".bak") == original) << "the backup was replaced";
  EXPECT_EQ(folder.Names(), (std::vector<std::string>{"game.sav", "game.sav.bak"}));
}

// A folder or a FIFO where FILE.bak would go is no backup: --in-place would leave the user
// without one, so it writes nothing.
TEST(InPlace, WhatIsNoFileInTheBackupsPlaceIsNoBackup) {
  ScratchFolder folder;
  const Bytes original = PartyImage();
  const std::string file = SaveFile(folder, "game.sav", original);
  // Takes the backup's name with a folder before the first edit, so the program finds something
  // there that it cannot count as a kept backup.
  std::filesystem::create_directory(file + ".bak");
  const Result result = Cli({"set", file, "money=1", "--in-place"});
  EXPECT_EQ(result.status, 2);
  EXPECT_EQ(result.err, "tovarune-cli: cannot keep the backup " + file +
                            ".bak: it is not a regular file; nothing written\n");
  EXPECT_TRUE(ReadBytes(file) == original);
  // The folder must also stay empty: a backup moved into it under another name would leave the
  // list of names below unchanged.
  EXPECT_TRUE(std::filesystem::is_empty(file + ".bak"));
  EXPECT_EQ(folder.Names(), (std::vector<std::string>{"game.sav", "game.sav.bak"}));
}

TEST(SafeWrite, AReplacedTargetKeepsItsPermissions) {
  ScratchFolder folder;
  const std::string in = SaveFile(folder, "in.sav", PartyImage());
  // Three bytes are enough for a target that exists and that differs from any save, so the command
  // has to replace it.
  const std::string out = SaveFile(folder, "out.sav", Bytes{1, 2, 3});
  // This is mode 0640, which is neither the 0644 a new file commonly gets nor the 0600 of a
  // private temporary file, so it survives only if it is carried over.
  std::filesystem::permissions(out, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                                        std::filesystem::perms::group_read);
  ASSERT_EQ(Cli({"set", in, "money=1", "-o", out}).status, 0);
  // Proves that the replacement took place; an untouched target would keep its permissions without
  // any work.
  EXPECT_EQ(ReadBytes(out).size(), PartyImage().size());
  // The mask keeps the nine read, write and execute bits and drops set-user-ID, set-group-ID and
  // sticky.
  EXPECT_EQ(std::filesystem::status(out).permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                std::filesystem::perms::group_read);
}

TEST(SafeWrite, AFailedReplaceRemovesItsTemporaryFile) {
  ScratchFolder folder;
  const Bytes file = PartyImage();
  const std::string in = SaveFile(folder, "in.sav", file);
  const Bytes old = PartyImage(0, 999);
  const std::string target = SaveFile(folder, "target.sav", old);
  SaveFile(folder, "target.sav.bak", old);  // kept already, so --in-place goes straight to the write
  CliOptions diskFull;
  diskFull.fileSizeLimit = 4096;  // the disk fills up after 4096 bytes of the new file
  // Both ways to a target are tried, -o onto another file and --in-place onto the file itself. The
  // first run must leave the target whole, since the second one reads it as its input.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"set", in, "money=1", "-o", target}, {"fix", target, "--in-place"}}) {
    SCOPED_TRACE(args[0]);
    const Result result = Cli(args, diskFull);
    EXPECT_EQ(result.status, 2);
    EXPECT_NE(result.err.find("cannot write " + target), std::string::npos) << result.err;
    EXPECT_NE(result.err.find("it is left as it was"), std::string::npos) << result.err;
    EXPECT_TRUE(ReadBytes(in) == file);
    EXPECT_TRUE(ReadBytes(target) == old) << "the target changed";
    // A half-written temporary file would appear as a fourth name.
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"in.sav", "target.sav", "target.sav.bak"}));
  }
}

// A target that is no regular file is refused before anything is written: one line, exit 2,
// and the FIFO, socket or folder stays what it was (the system's rename would put a file in
// its place).
TEST(SafeWrite, ATargetThatIsNoRegularFileIsNeverReplaced) {
  ScratchFolder folder;
  const Bytes file = PartyImage();
  const std::string in = SaveFile(folder, "in.sav", file);
  const std::string fifo = (folder / "pipe").string(), socketPath = (folder / "socket").string();
  const std::string directory = (folder / "folder").string(), link = (folder / "link.sav").string();
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const int unixSocket = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // sun_path is a fixed array and needs room for the closing zero, so the length must be strictly
  // below its size. On Linux that is 108 bytes, which allows a path of 107 characters.
  ASSERT_LT(socketPath.size(), sizeof address.sun_path);
  std::memcpy(address.sun_path, socketPath.c_str(), socketPath.size() + 1);
  // Binding is what creates the socket's entry in the folder; no listen is needed for that.
  ASSERT_EQ(bind(unixSocket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  std::filesystem::create_directory(directory);
  std::filesystem::create_symlink("pipe", link);  // a link is followed: to a FIFO, still no file
  // status follows links, so link.sav reports the kind of the pipe behind it. That the link itself
  // is still a link needs the separate is_symlink check further down.
  const auto kindOf = [](const std::string& path) { return std::filesystem::status(path).type(); };
  const std::vector<std::string> targets = {fifo, socketPath, directory, link};
  std::vector<std::filesystem::file_type> kinds;
  for (const std::string& target : targets) kinds.push_back(kindOf(target));
  // Taken once all four targets exist and before any command runs, so the final comparison shows
  // only what the commands added or removed.
  const std::vector<std::string> names = folder.Names();
  for (const std::string& target : targets) {
    // Three subcommands against four targets make twelve runs, and the rule must hold for
    // "convert" as it does for the editing ones.
    for (const std::vector<std::string>& args : {std::vector<std::string>{"set", in, "money=1", "-o", target},
                                                 {"fix", in, "-o", target},
                                                 {"convert", in, "--to", "dsv", "-o", target}}) {
      SCOPED_TRACE(args[0] + " -o " + target);
      const Result result = Cli(args);
      EXPECT_EQ(result.status, 2);
      EXPECT_EQ(result.out, "");
      // The whole text is compared, with the path as it was typed: for the link that is link.sav
      // and not the pipe it leads to.
      EXPECT_EQ(result.err, "tovarune-cli: " + target + " is not a regular file; nothing written\n");
    }
  }
  // Closing the descriptor leaves the socket's entry in the folder, so its kind can still be
  // checked afterwards.
  close(unixSocket);
  for (size_t i = 0; i < targets.size(); ++i) EXPECT_EQ(kindOf(targets[i]), kinds[i]) << targets[i];
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_TRUE(ReadBytes(in) == file);
  EXPECT_EQ(folder.Names(), names) << "nothing new in the folder";
  EXPECT_TRUE(std::filesystem::is_empty(directory));
}

// "-o -" is standard output, as Unix tools read it: the file's bytes and nothing else, and no
// file named "-". A terminal takes no save.
TEST(StandardOutput, ADashWritesTheFileThereAndNothingElse) {
  ScratchFolder folder;
  const Bytes file = PartyImage(500);
  const std::string in = SaveFile(folder, "in.sav", file);
  // Here args holds the whole command line, subcommand and input path included, because
  // ExpectWindowBytes is not used.
  const EditCase cases[] = {
      {{"set", in, "money=77"}, kOpenSave, Decide(0, "77")},
      {{"fix", in, "--area", "suspend"}, kOpenSuspend, [](CSaveData&) {}},
  };
  for (const EditCase& c : cases) {
    SCOPED_TRACE(c.args[0]);
    std::vector<std::string> args = c.args;
    args.insert(args.end(), {"-o", "-"});
    CliOptions inTheFolder;
    inTheFolder.folder = folder.Path().string();  // where a file named "-" would appear
    const Result result = Cli(args, inTheFolder);
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.err, "");
    EXPECT_TRUE(Bytes(result.out.begin(), result.out.end()) == WindowWrite(file, c.openCommand, c.edit));
  }
  // The image was made with a header of 500 bytes, and raw is the save without it: the output must
  // be everything from byte 500 on.
  const Result converted = Cli({"convert", in, "--to", "raw", "-o", "-"});
  EXPECT_EQ(converted.status, 0) << converted.err;
  EXPECT_TRUE(Bytes(converted.out.begin(), converted.out.end()) == Bytes(file.begin() + 500, file.end()));

  // The options are filled by position: no limit on file size, a terminal as standard output, and
  // the scratch folder to run in. A change to the order of CliOptions' fields would have to be
  // followed here.
  const Result terminal =
      Cli({"set", in, "money=1", "-o", "-"}, {RLIM_INFINITY, true, folder.Path().string()});
  EXPECT_EQ(terminal.status, 2);
  EXPECT_EQ(terminal.out, "");
  EXPECT_EQ(terminal.err,
            "tovarune-cli: standard output is a terminal, which takes no save; redirect it to a file or give "
            "-o OUT\n");
  EXPECT_TRUE(ReadBytes(in) == file);
  // Checked once after all four runs, as a file named "-" from any one of them would still be
  // there.
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"in.sav"});
}

// Every way to fail: exit 2, one line on stderr naming the problem, every file as it was
// and nothing new in the folder.
TEST(BadInput, WritesNothingAndSaysWhyInOneLine) {
  struct Case {
    const char* what;
    std::function<Bytes()> file;
    std::vector<std::string> args;  // IN and OUT stand for the two paths
    // A part of the expected error text. A leading IN or OUT is replaced by the real path before
    // the comparison.
    std::string message;
    bool readOnlyOut = false;
  };
  const auto party = [] { return PartyImage(154); };
  const auto noMagic = [] {
    Bytes bytes = PartyImage(0);
    // With no header in front, byte 3 lies in the opening bytes by which a save is recognised, so
    // one changed letter is enough to make the file unknown.
    bytes[3] = 'x';
    return bytes;
  };
  const auto truncated = [] {
    Bytes bytes = PartyImage(0);
    // The save area stays complete and 1000 bytes of the suspend area remain, so the cases using
    // this image all name the suspend area or both.
    bytes.resize(savemap::kSuspendAreaBase + 1000);
    return bytes;
  };
  // Several cases put a valid word before the bad one, such as money=1 before gold=5: the good
  // half must not be written either.
  const Case cases[] = {
      {"no game data", noMagic, {"set", "IN", "money=1", "-o", "OUT"}, "holds no game data"},
      {"fourteen bytes",
       [] { return Bytes(14, 'D'); },
       {"run", "IN", "money-max", "-o", "OUT"},
       "holds no game data"},
      {"truncated suspend",
       truncated,
       {"set", "IN", "--area", "suspend", "money=1", "-o", "OUT"},
       "is truncated: it holds no complete suspend area"},
      {"truncated copy", truncated, {"copy-area", "IN", "--to", "suspend", "-o", "OUT"}, "is truncated"},
      {"truncated fix", truncated, {"fix", "IN", "--area", "both", "-o", "OUT"}, "is truncated"},
      {"unknown field", party, {"set", "IN", "money=1", "gold=5", "-o", "OUT"}, "unknown field 'gold'"},
      {"no assignment", party, {"set", "IN", "money", "-o", "OUT"}, "'money' is no assignment"},
      {"unknown command",
       party,
       {"run", "IN", "money-max", "money-maximum", "-o", "OUT"},
       "unknown command 'money-maximum'"},
      {"unknown area", party, {"set", "IN", "--area", "bank", "money=1", "-o", "OUT"}, "unknown area 'bank'"},
      {"no target", party, {"set", "IN", "money=1"}, "give -o OUT or --in-place"},
      {"two targets", party, {"set", "IN", "money=1", "-o", "OUT", "--in-place"}, "not both"},
      {"unknown option", party, {"fix", "IN", "--colour", "-o", "OUT"}, "--colour"},
      {"read-only target", party, {"set", "IN", "money=1", "-o", "OUT"}, "OUT is read-only", true},
      {"read-only in place", party, {"set", "IN", "money=1", "--in-place"}, "IN is read-only", true},
      {"missing folder", party, {"set", "IN", "money=1", "-o", "NOWHERE"}, "cannot create a temporary file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchFolder folder;
    const Bytes file = c.file();
    const std::string in = SaveFile(folder, "in.sav", file);
    // The target exists beforehand with content of its own, so both an overwrite and a truncation
    // would be noticed.
    const Bytes outBefore = PartyImage(0, 999);
    const std::string out = SaveFile(folder, "out.sav", outBefore);
    // The file to protect is the one the command would write: the input when --in-place comes
    // last, otherwise out.sav.
    const std::string readOnly = c.args.back() == "--in-place" ? in : out;
    if (c.readOnlyOut) std::filesystem::permissions(readOnly, std::filesystem::perms::owner_read);
    std::vector<std::string> args;
    // Only a word that is exactly a placeholder is replaced. NOWHERE becomes a path in a folder
    // that does not exist, so the temporary file cannot be made beside it.
    for (const std::string& arg : c.args)
      args.push_back(arg == "IN"        ? in
                     : arg == "OUT"     ? out
                     : arg == "NOWHERE" ? (folder / "no/such.sav").string()
                                        : arg);

    const Result result = Cli(args);
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.out, "");
    std::string message = c.message;
    // rfind with position 0 looks only at the start of the text, so "OUT is read-only" turns into
    // the path followed by " is read-only", while messages without a leading placeholder stay as
    // they are.
    if (message.rfind("OUT", 0) == 0) message.replace(0, 3, out);
    if (message.rfind("IN", 0) == 0) message.replace(0, 2, in);
    EXPECT_NE(result.err.find(message), std::string::npos) << result.err;
    EXPECT_EQ(result.err.rfind("tovarune-cli: ", 0), 0u) << result.err;
    // The first line break must be the last character. Empty text would satisfy this too, as both
    // sides wrap to the largest size_t; the message check above rules that out.
    EXPECT_EQ(result.err.find('\n'), result.err.size() - 1) << "one line: " << result.err;
    EXPECT_TRUE(ReadBytes(in) == file) << "the input changed";
    EXPECT_TRUE(ReadBytes(out) == outBefore) << "the target changed";
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"in.sav", "out.sav"})) << "something was left behind";
  }
}

}  // namespace
}  // namespace cli
