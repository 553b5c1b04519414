// Opening, saving and copying through the real menus, dialogs and message boxes.
#include <gtest/gtest.h>

#include <cstring>

#include "app/BuildInfo.h"
#include "support/AppFixture.h"

namespace gui {
namespace {

constexpr unsigned kOpenSave = 5000;
constexpr unsigned kOpenSuspend = 5005;
constexpr unsigned kCopyToSave = 5007;
constexpr unsigned kCopyToSuspend = 5012;
constexpr unsigned kSave = 5013;

class FileCommands : public AppTest {
 protected:
  bool Checked(unsigned id) const {
    return (GetMenuState(App().Menu().OpenMenu(), id, MF_BYCOMMAND) & MF_CHECKED) != 0;
  }
  void ExpectLoadFailureBox() const {
    ASSERT_FALSE(responder.Seen().empty());
    EXPECT_EQ(responder.Last().caption, "読み込み失敗");
    EXPECT_EQ(responder.Last().text, "エラー");
    EXPECT_EQ(responder.Last().icon, BoxIcon::Error);
    EXPECT_EQ(responder.Last().buttons, std::vector<int>{IDOK});
  }
  void ExpectSaveFailureBox() const {
    ASSERT_FALSE(responder.Seen().empty());
    EXPECT_EQ(responder.Last().caption, "保存失敗");
    EXPECT_EQ(responder.Last().text, "エラー");
    EXPECT_EQ(responder.Last().icon, BoxIcon::Error);
  }
};

struct OpenCase {
  uint32_t header;
  unsigned area;
  uint32_t areaBase;
};

class OpenVariants : public FileCommands, public ::testing::WithParamInterface<OpenCase> {};

TEST_P(OpenVariants, OpensTheAreaBehindTheHeaderAndSavesItsChecksum) {
  const OpenCase c = GetParam();
  auto bytes = SaveImage(c.header);
  const std::string path = WriteSave("game.DUC", bytes);
  Open(path, c.area);

  ASSERT_EQ(responder.Seen().size(), 2u);
  EXPECT_TRUE(responder.Seen()[0].isFileDialog);
  const SeenBox& box = responder.Seen()[1];
  EXPECT_EQ(box.caption, "読み込み");
  EXPECT_EQ(box.text, "成功");
  EXPECT_EQ(box.icon, BoxIcon::None);
  EXPECT_EQ(box.buttons, std::vector<int>{IDOK});
  ASSERT_TRUE(App().Document().IsLoaded());
  EXPECT_EQ(App().Document().HeaderOffset(), int32_t(c.header));
  EXPECT_EQ(App().Document().AreaBase(), int32_t(c.areaBase));
  EXPECT_TRUE(Checked(c.area));
  // The next dialog proposes the opened path without its extension.
  EXPECT_EQ(std::string(App().Document().Path()), TempPath("game"));

  // Change a byte of the open area, save: the file differs there and in the area's
  // checksum, which covers the change; the header comes back unchanged.
  const size_t area = c.header + c.areaBase;
  App().Document().WriteByte(5000, static_cast<unsigned char>(bytes[area + 5000] ^ 0x5A));
  const std::string out = TempPath("saved.SAV");
  SaveAs(out);
  const auto saved = ReadFileBytes(out);
  ASSERT_EQ(saved.size(), bytes.size());
  auto expected = bytes;
  expected[area + 5000] ^= 0x5A;
  StoreAreaChecksum(expected, static_cast<uint32_t>(area));
  EXPECT_EQ(saved, expected);
  EXPECT_NE(ReadLe(saved, area + 132, 4), ReadLe(bytes, area + 132, 4));
}

INSTANTIATE_TEST_SUITE_P(HeadersAndAreas, OpenVariants,
                         ::testing::Values(OpenCase{0, kOpenSave, 0}, OpenCase{154, kOpenSave, 0},
                                           OpenCase{500, kOpenSave, 0}, OpenCase{0, kOpenSuspend, 32768},
                                           OpenCase{154, kOpenSuspend, 32768},
                                           OpenCase{500, kOpenSuspend, 32768}),
                         [](const ::testing::TestParamInfo<OpenCase>& info) {
                           return "Header" + std::to_string(info.param.header) +
                                  (info.param.area == kOpenSave ? "SaveData" : "SuspendData");
                         });

TEST_F(FileCommands, SavingAnUnchangedFileWritesItAgainByteForByte) {
  const auto bytes = SaveImage(500);
  Open(WriteSave("a.SAV", bytes), kOpenSuspend);
  const std::string out = TempPath("b.SAV");
  SaveAs(out);
  EXPECT_EQ(ReadFileBytes(out), bytes);
  // A successful save says nothing: only the dialog was shown.
  EXPECT_EQ(responder.Seen().size(), 3u);
  // Replacing an existing file is asked about, and then done.
  SaveAs(out);
  EXPECT_EQ(ReadFileBytes(out), bytes);
}

TEST_F(FileCommands, BackupIsMadeOnceAndNeverReplaced) {
  const auto first = SaveImage(0, 65536, 1);
  const std::string path = WriteSave("hero.SAV", first);
  Open(path);
  const std::string backup = ProgramFolder() + "\\backup\\hero.SAV";
  EXPECT_EQ(ReadFileBytes(backup), first);

  const auto second = SaveImage(0, 65536, 2);
  WriteFileBytes(path, second);
  Open(path);
  EXPECT_EQ(ReadFileBytes(backup), first);
  EXPECT_EQ(
      ReadLe(std::vector<unsigned char>(App().Document().Bytes(), App().Document().Bytes() + 65536), 200, 4),
      ReadLe(second, 200, 4));
}

TEST_F(FileCommands, CancelledOpenKeepsTheDocumentAndItsCheckMark) {
  // Before any file: nothing is checked and nothing loads.
  responder.Cancel();
  Menu(kOpenSave);
  EXPECT_FALSE(App().Document().IsLoaded());
  EXPECT_FALSE(Checked(kOpenSave));

  const auto bytes = SaveImage(154);
  Open(WriteSave("a.SAV", bytes), kOpenSuspend);
  responder.Cancel();
  Menu(kOpenSave);
  ASSERT_TRUE(App().Document().IsLoaded());
  EXPECT_EQ(App().Document().AreaBase(), 32768);
  EXPECT_EQ(App().Document().HeaderOffset(), 154);
  EXPECT_TRUE(Checked(kOpenSuspend));
  EXPECT_FALSE(Checked(kOpenSave));
  EXPECT_EQ(std::string(App().Document().Path()), TempPath("a"));
}

TEST_F(FileCommands, FileWithoutGameDataDropsTheDocument) {
  Open(WriteSave("a.SAV", SaveImage()));
  auto noMagic = SaveImage();
  noMagic[0] = 'X';
  responder.ChooseFile(WriteSave("bad.SAV", noMagic));
  responder.Press(IDOK);
  Menu(kOpenSave);
  ExpectLoadFailureBox();
  EXPECT_FALSE(App().Document().IsLoaded());
  EXPECT_FALSE(Checked(kOpenSave));
  EXPECT_FALSE(Checked(kOpenSuspend));
  EXPECT_EQ(std::string(App().Document().Path()), "");
  // Even a file that fails to load is backed up.
  EXPECT_TRUE(FileExists(ProgramFolder() + "\\backup\\bad.SAV"));
  // With nothing loaded, save and copy do nothing and show nothing.
  responder.ClearSeen();
  Menu(kSave);
  Menu(kCopyToSuspend);
  EXPECT_TRUE(responder.Seen().empty());
}

TEST_F(FileCommands, MalformedFilesFailToLoad) {
  struct Malformed {
    const char* name;
    std::vector<unsigned char> bytes;
  };
  auto fourteen = SaveImage();
  fourteen.resize(14);
  auto pastEnd = SaveImage(154);
  pastEnd.resize(154 + 10);
  const Malformed cases[] = {{"empty.SAV", {}}, {"fourteen.SAV", fourteen}, {"past-end.SAV", pastEnd}};
  for (const Malformed& c : cases) {
    SCOPED_TRACE(c.name);
    responder.ChooseFile(WriteSave(c.name, c.bytes));
    responder.Press(IDOK);
    Menu(kOpenSave);
    ExpectLoadFailureBox();
    EXPECT_FALSE(App().Document().IsLoaded());
    EXPECT_EQ(ReadFileBytes(TempPath(c.name)), c.bytes);  // never touched on disk
  }
}

TEST_F(FileCommands, UnreadableFileFailsAndKeepsTheEarlierDocument) {
  const auto bytes = SaveImage(500);
  Open(WriteSave("a.SAV", bytes), kOpenSuspend);
  const std::string locked = WriteSave("locked.SAV", SaveImage(0));
  // Another program holds the file open without sharing it.
  HANDLE holder =
      CreateFileA(locked.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(holder, INVALID_HANDLE_VALUE);
  responder.ChooseFile(locked);
  responder.Press(IDOK);
  Menu(kOpenSave);
  CloseHandle(holder);
  ExpectLoadFailureBox();
  ASSERT_TRUE(App().Document().IsLoaded());
  EXPECT_EQ(App().Document().HeaderOffset(), 500);
  EXPECT_EQ(App().Document().AreaBase(), 32768);
  EXPECT_EQ(std::string(App().Document().Path()), TempPath("a"));
  EXPECT_TRUE(Checked(kOpenSuspend));
  EXPECT_FALSE(Checked(kOpenSave));
  EXPECT_EQ(std::vector<unsigned char>(App().Document().Bytes(), App().Document().Bytes() + bytes.size()),
            bytes);
}

TEST_F(FileCommands, CancelledSaveWritesNothingAndLeavesTheChecksum) {
  auto bytes = SaveImage();
  Open(WriteSave("a.SAV", bytes));
  App().Document().WriteByte(3000, static_cast<unsigned char>(bytes[3000] + 1));
  responder.Cancel();
  Menu(kSave);
  EXPECT_EQ(App().Document().ReadValue(132, 4), ReadLe(bytes, 132, 4));
}

TEST_F(FileCommands, SaveIntoAMissingFolderReportsAndWritesNothing) {
  const auto bytes = SaveImage();
  Open(WriteSave("a.SAV", bytes));
  App().Document().WriteByte(3000, static_cast<unsigned char>(bytes[3000] + 1));
  responder.ChooseFile(TempPath("missing\\out.SAV"));
  responder.Press(IDOK);
  Menu(kSave);
  // Wine's dialog may refuse the folder itself; either way nothing is written and a
  // failure that reaches the program is reported.
  EXPECT_FALSE(FileExists(TempPath("missing\\out.SAV")));
  if (responder.Seen().back().caption != "保存失敗") GTEST_SKIP() << "the dialog refused the path";
  ExpectSaveFailureBox();
}

TEST_F(FileCommands, FailedSaveLeavesTheOldTargetByteIdentical) {
  const auto bytes = SaveImage();
  Open(WriteSave("a.SAV", bytes));
  App().Document().WriteByte(3000, static_cast<unsigned char>(bytes[3000] + 1));
  const auto old = SaveImage(0, 65536, 99);
  const std::string target = WriteSave("target.SAV", old);
  // The target is held open by another program that shares nothing.
  HANDLE holder = CreateFileA(target.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(holder, INVALID_HANDLE_VALUE);
  SaveAs(target);
  CloseHandle(holder);
  ExpectSaveFailureBox();
  EXPECT_EQ(ReadFileBytes(target), old);
  // No temporary file is left behind in the target's folder.
  WIN32_FIND_DATAA found;
  HANDLE search = FindFirstFileA(TempPath("tvr*").c_str(), &found);
  EXPECT_EQ(search, INVALID_HANDLE_VALUE);
  if (search != INVALID_HANDLE_VALUE) FindClose(search);
}

// A name Windows takes for a device, in any folder and with any extension, is no file to save
// into: the save fails as any other, and nothing is written.
TEST_F(FileCommands, SaveOntoADeviceNameReportsAndWritesNothing) {
  const auto bytes = SaveImage();
  Open(WriteSave("a.SAV", bytes));
  for (const std::string& target : {TempPath("aux.SAV"), TempPath("nul.SAV")}) {
    SCOPED_TRACE(target);
    responder.ClearSeen();
    SaveAs(target);
    ExpectSaveFailureBox();
  }
  WIN32_FIND_DATAA found;
  HANDLE search = FindFirstFileA(TempPath("*").c_str(), &found);
  std::vector<std::string> names;
  if (search != INVALID_HANDLE_VALUE) {
    do {
      if (std::string(found.cFileName) != "." && std::string(found.cFileName) != "..")
        names.push_back(found.cFileName);
    } while (FindNextFileA(search, &found));
    FindClose(search);
  }
  EXPECT_EQ(names, std::vector<std::string>{"a.SAV"}) << "nothing written beside the file";
}

// "保存" and the area copies need a file: grey until one is open, as Windows greys what cannot be
// done, set each time a menu opens; the commands themselves still do nothing without one.
TEST_F(FileCommands, SaveAndCopyAreGreyWhileNoFileIsOpen) {
  const auto state = [&](HMENU menu, unsigned id) {
    SendMessageA(Main(), WM_INITMENU, reinterpret_cast<WPARAM>(App().Menu().Bar()), 0);
    return GetMenuState(menu, id, MF_BYCOMMAND) & (MF_GRAYED | MF_DISABLED);
  };
  HMENU file = GetSubMenu(App().Menu().Bar(), 0), copy = GetSubMenu(App().Menu().Bar(), 1);
  const auto documentItems = [&] {
    return std::vector<UINT>{state(file, kSave), state(copy, kCopyToSave), state(copy, kCopyToSuspend)};
  };
  const std::vector<UINT> grey(3, MF_GRAYED), enabled(3, 0);
  EXPECT_EQ(documentItems(), grey);
  // The items that need no file stay as they are.
  EXPECT_EQ(state(App().Menu().OpenMenu(), kOpenSave), 0u);
  EXPECT_EQ(state(App().Menu().OpenMenu(), kOpenSuspend), 0u);
  EXPECT_EQ(GetMenuState(App().Menu().Bar(), 5014, MF_BYCOMMAND) & (MF_GRAYED | MF_DISABLED), 0u);
  Menu(kSave);
  Menu(kCopyToSuspend);
  EXPECT_TRUE(responder.Seen().empty()) << "without a file, nothing asks and nothing saves";

  Open(WriteSave("a.SAV", SaveImage()));
  EXPECT_EQ(documentItems(), enabled);
  // A file without game data leaves nothing open: grey again.
  auto noMagic = SaveImage();
  noMagic[0] = 'X';
  responder.ChooseFile(WriteSave("bad.SAV", noMagic));
  responder.Press(IDOK);
  Menu(kOpenSave);
  EXPECT_EQ(documentItems(), grey);
}

TEST_F(FileCommands, CopyAsksFirstAndCancelChangesNothing) {
  const auto bytes = SaveImage();
  Open(WriteSave("a.SAV", bytes));
  responder.Cancel();
  Menu(kCopyToSuspend);
  const SeenBox& box = responder.Last();
  EXPECT_EQ(box.caption, "確認");
  EXPECT_EQ(box.text, "以前のデータが削除されてしまいます\n宜しいですか");
  EXPECT_EQ(box.buttons, (std::vector<int>{IDOK, IDCANCEL}));
  EXPECT_EQ(box.defaultButton, IDCANCEL);
  EXPECT_EQ(box.icon, BoxIcon::Information);
  EXPECT_EQ(std::vector<unsigned char>(App().Document().Bytes(), App().Document().Bytes() + bytes.size()),
            bytes);
}

TEST_F(FileCommands, CopyCarriesTheOpenAreaOntoTheOther) {
  auto bytes = SaveImage(154);
  Open(WriteSave("a.SAV", bytes), kOpenSuspend);
  App().Document().WriteByte(777, 0xA7);
  responder.Press(IDOK);
  Menu(kCopyToSave);
  const unsigned char* held = App().Document().Bytes();
  for (uint32_t i = 0; i < 32767; ++i) ASSERT_EQ(held[154 + i], held[154 + 32768 + i]) << i;
  // The suspend area's last byte is the file's last, which no area offset reaches: it
  // reads as 0.
  EXPECT_EQ(held[154 + 32767], 0);
  EXPECT_EQ(App().Document().ReadValue(132, 4), App().Document().ComputeChecksum());
  // Saving writes both areas with the suspend area's checksum; the copied save area
  // carries the same bytes, checksum included.
  const std::string out = TempPath("b.SAV");
  SaveAs(out);
  const auto saved = ReadFileBytes(out);
  auto expected = bytes;
  expected[154 + 32768 + 777] = 0xA7;
  StoreAreaChecksum(expected, 154 + 32768);
  std::copy(expected.begin() + 154 + 32768, expected.begin() + 154 + 65536, expected.begin() + 154);
  expected[154 + 32767] = 0;
  EXPECT_EQ(saved, expected);
}

TEST_F(FileCommands, InfoShowsTheBuildDateAndTime) {
  Menu(5014);
  const SeenBox& box = responder.Last();
  EXPECT_EQ(box.caption, "情報");
  EXPECT_EQ(box.text, std::string("作成日時 ： ") + kBuildDate + "\n作成時刻 ： " + kBuildTime);
  // Recorded when the program was built: "Dec 20 2026" and "23:45:10".
  EXPECT_EQ(std::strlen(kBuildDate), 11u);
  EXPECT_EQ(std::strlen(kBuildTime), 8u);
  EXPECT_EQ(box.icon, BoxIcon::Information);
  EXPECT_EQ(box.buttons, std::vector<int>{IDOK});
  // The same with a document.
  const std::string without = box.text;
  Open(WriteSave("a.SAV", SaveImage()));
  Menu(5014);
  EXPECT_EQ(responder.Last().text, without);
}

TEST_F(FileCommands, BackupPathTooLongIsSkipped) {
  // A name that would make the backup path longer than a path may be is never composed.
  const std::string name = TempPath(std::string(240, 'n') + ".SAV");
  App().Document().MakeBackup(name.c_str());
  WIN32_FIND_DATAA found;
  HANDLE search = FindFirstFileA((ProgramFolder() + "\\backup\\*.SAV").c_str(), &found);
  EXPECT_EQ(search, INVALID_HANDLE_VALUE);
  if (search != INVALID_HANDLE_VALUE) FindClose(search);
}

}  // namespace
}  // namespace gui
