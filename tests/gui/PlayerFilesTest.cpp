// Files as players keep them, through the real dialogs: a save in a folder and under a
// name written in Japanese, an emulator's raw save with a trailer behind the game data, and
// the containers of a cheat device and of no$gba.
#include <windows.h>
// commctrl.h needs windows.h before it.
#include <commctrl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ContainerFixture.h"
#include "support/ControlInput.h"
#include "support/MemberPanel.h"

namespace gui {
namespace {

// Each test builds a save image in memory, writes it to a temporary file, opens it through the
// main window and compares what comes back byte for byte. Four of them make the same edit with
// EditMemberAndMoney and save under a second name, so that the written file can be held against
// the document and the input. Stored checksums are tested by recomputing them on a copy, which
// must then equal the file. The last two tests cover files that are refused or only partly
// recognised, where the input and any document already open must stay as they were.
constexpr unsigned kCopyToSuspend = 5012;
constexpr uint32_t kMoney = 11448;

class PlayerFiles : public MemberPanelTest {
 protected:
  // A save of one member whose status values lie inside their limits.
  static std::vector<unsigned char> OneMember(uint32_t size) {
    // The order matters: the checksum is stored last because the member writes change the area it
    // covers. A valid checksum here is also what lets an unedited save come back identical to its
    // input.
    auto bytes = SaveImage(0, size, 11);
    PutMember(bytes, 0, "Hero", false);
    KeepMemberInRange(bytes, 0);
    EndMembers(bytes, 1);
    StoreAreaChecksum(bytes, 0);
    return bytes;
  }
  // The member made strongest and the money set, each through its own "決定".
  void EditMemberAndMoney() {
    // The member comes first, since the strongest button does nothing without a selection. The
    // button fills only the screen; Decide then stores it, while the party value has a decide
    // button of its own.
    SelectMember(0);
    Click(controlid::kStrongest);
    Decide();
    SelectListItem(controlid::kPartyValueList, 0);
    TypeText(Control(controlid::kPartyValueBox), "4321");
    Click(controlid::kPartyValueDecide);
    // A failed ASSERT leaves only this helper, and the calling test runs on.
    ASSERT_EQ(App().Document().ReadValue(kMoney, 4), 4321u);
  }
};

TEST_F(PlayerFiles, JapaneseFolderAndFileNamesOpenSaveAndBackUp) {
  const std::string folder = TempPath("日本語");
  ASSERT_TRUE(CreateDirectoryA(folder.c_str(), nullptr));
  const auto bytes = OneMember(65536);
  const std::string path = folder + "\\冒険の書.sav";
  WriteFileBytes(path, bytes);
  // Reading the file back first shows that the Japanese path works for the test's own file calls,
  // before the program is involved.
  ASSERT_EQ(ReadFileBytes(path), bytes);

  OpenMembers(bytes, 1, 5000, "日本語\\冒険の書.sav");
  ASSERT_FALSE(responder.Seen().empty());
  EXPECT_EQ(responder.Last().text, "成功");
  // The document keeps its path without the extension.
  EXPECT_EQ(std::string(App().Document().Path()), folder + "\\冒険の書");
  // The backup beside the program carries the file's own name.
  EXPECT_EQ(ReadFileBytes(ProgramFolder() + "\\backup\\冒険の書.sav"), bytes);

  EditMemberAndMoney();
  const std::string out = folder + "\\二冊目の書.sav";
  SaveAs(out);
  const auto saved = ReadFileBytes(out);
  EXPECT_EQ(saved, DocumentBytes());
  ASSERT_EQ(saved.size(), bytes.size());
  EXPECT_EQ(ReadLe(saved, kMoney, 4), 4321u);
  // If storing the checksum again changes nothing, the saved one was already right, and the test
  // needs to know neither its place nor its formula.
  auto checked = saved;
  StoreAreaChecksum(checked, 0);
  EXPECT_EQ(checked, saved) << "the checksum stored is the area's";
  EXPECT_NE(saved, bytes);
  // The opened file itself is not written.
  EXPECT_EQ(ReadFileBytes(path), bytes);
}

TEST_F(PlayerFiles, EmulatorSaveWithATrailerKeepsEveryTrailingByte) {
  constexpr uint32_t kGameData = 65536;
  auto bytes = OneMember(kGameData + 122);
  // A trailer of the emulator's own: text, zeros and high bytes.
  const std::string tag = "|<--Trailer-->|";
  // The 122 trailing bytes hold the tag at 0 to 14, zeros at 40 to 59 and 0xFF at 112 to 121; the
  // rest stays as SaveImage made it.
  std::copy(tag.begin(), tag.end(), bytes.begin() + kGameData);
  std::fill(bytes.begin() + kGameData + 40, bytes.begin() + kGameData + 60, 0);
  std::fill(bytes.end() - 10, bytes.end(), 0xFF);
  OpenMembers(bytes, 1, 5000, "emulator.dsv");
  // The extra bytes must count as a trailer, not as a header in front of the game data.
  EXPECT_EQ(App().Document().HeaderOffset(), 0);

  EditMemberAndMoney();
  // Every command ticked, so each fill and clear routine runs on the save.
  HWND commands = Control(controlid::kSettingsList);
  const int rows = static_cast<int>(SendMessageA(commands, LVM_GETITEMCOUNT, 0, 0));
  // An empty list would tick nothing and let the test pass without running a command.
  ASSERT_GT(rows, 0);
  for (int row = 0; row < rows; ++row) ClickTickBox(commands, row);
  // The answer is arranged before the menu command, because a modal box would hold up the test
  // until it is closed.
  responder.Press(IDOK);
  Menu(kCopyToSuspend);

  const std::string out = TempPath("emulator-edited.dsv");
  SaveAs(out);
  const auto saved = ReadFileBytes(out);
  ASSERT_EQ(saved.size(), bytes.size());
  EXPECT_TRUE(std::equal(saved.begin() + kGameData, saved.end(), bytes.begin() + kGameData));
  EXPECT_EQ(saved, DocumentBytes());
  EXPECT_NE(saved, bytes);
  auto checked = saved;
  StoreAreaChecksum(checked, 0);
  EXPECT_EQ(checked, saved) << "the checksum stored is the area's";
}

TEST_F(PlayerFiles, ActionReplayMediaEditionDucOpensAndKeepsItsHeader) {
  const auto data = OneMember(65536);
  const auto header = containers::MediaEditionHeader(65536);
  const auto bytes = containers::WithHeader(header, data);
  OpenMembers(bytes, 1, 5000, "ards.duc");
  EXPECT_EQ(responder.Last().caption, "読み込み");
  EXPECT_EQ(responder.Last().text, "成功");
  EXPECT_EQ(App().Document().HeaderOffset(), 164);
  // LB_GETTEXT is given no buffer size, so the buffer has to be larger than any row expected here.
  char shown[64] = {};
  SendMessageA(Control(controlid::kMemberList), LB_GETTEXT, 0, reinterpret_cast<LPARAM>(shown));
  EXPECT_STREQ(shown, "Hero");

  EditMemberAndMoney();
  const std::string out = TempPath("ards-edited.duc");
  SaveAs(out);
  const auto saved = ReadFileBytes(out);
  ASSERT_EQ(saved.size(), bytes.size());
  EXPECT_TRUE(std::equal(header.begin(), header.end(), saved.begin())) << "the header byte for byte";
  // Offsets in the file move by the 164 header bytes: the money lies at 164 + 11448 = 11612.
  EXPECT_EQ(ReadLe(saved, 164 + kMoney, 4), 4321u);
  auto checked = std::vector<unsigned char>(saved.begin() + 164, saved.end());
  StoreAreaChecksum(checked, 0);
  EXPECT_TRUE(std::equal(checked.begin(), checked.end(), saved.begin() + 164));
}

TEST_F(PlayerFiles, CompressedNocashSaveIsWrittenBackCodedWithTheEdit) {
  const auto data = OneMember(65536);
  const auto bytes = containers::NocashCompressed(data);
  OpenMembers(bytes, 1, 5000, "nocash.sav");
  EXPECT_EQ(responder.Last().text, "成功");
  // The comparison is with the plain data, not with the coded file that was opened.
  EXPECT_EQ(DocumentBytes(), data) << "the editors see the decoded game data";

  EditMemberAndMoney();
  const std::string out = TempPath("nocash-edited.sav");
  SaveAs(out);
  const auto saved = ReadFileBytes(out);
  // The first 0x48 bytes must return unchanged; 0x48 to 0x4F are not compared. The coded data from
  // 0x50 is compared after decoding, since an edit can change its runs and its length.
  EXPECT_TRUE(std::equal(bytes.begin(), bytes.begin() + 0x48, saved.begin()));
  EXPECT_EQ(containers::RunLengthDecoded(saved, 0x50), DocumentBytes());
}

// A compressed stream may hold the magic where a header form would have it: the file is
// still no$gba's, and saving codes the edit into its stream.
TEST_F(PlayerFiles, ACompressedNocashSaveWithTheMagicAt500InItsStreamIsNoHeaderForm) {
  std::vector<unsigned char> data;
  const auto bytes = containers::NocashWithMagicAt(500, &data);
  Open(WriteSave("nocash.sav", bytes));
  EXPECT_EQ(responder.Last().text, "成功");
  EXPECT_EQ(App().Document().HeaderOffset(), 0);
  EXPECT_EQ(DocumentBytes(), data) << "the editors see the decoded game data";
  const std::string out = TempPath("nocash-saved.sav");
  SaveAs(out);
  const auto saved = ReadFileBytes(out);
  EXPECT_TRUE(std::equal(bytes.begin(), bytes.begin() + 0x48, saved.begin()));
  EXPECT_EQ(containers::RunLengthDecoded(saved, 0x50), DocumentBytes());
}

TEST_F(PlayerFiles, ADamagedContainerFailsToLoadOrOpensByTheTrailerRule) {
  const auto data = OneMember(65536);
  struct Case {
    const char* label;
    std::vector<unsigned char> file;
    bool opens;
  };
  auto unmarked = containers::WithHeader(containers::MediaEditionHeader(65536), data);
  unmarked[0xA3] = 0;
  auto cut = containers::NocashCompressed(data);
  cut.resize(cut.size() / 2);
  auto wrongFooter = data;
  containers::Append(wrongFooter, containers::DesmumeFooter(65536, 60000, 3, 2, 65536));
  // no$gba's signature makes a file no$gba's or nothing, wherever else the magic stands.
  auto otherMethod = containers::NocashPlain(data);
  otherMethod[0x44] = 2;
  std::copy(data.begin(), data.begin() + 15, otherMethod.begin() + 154);
  const Case cases[] = {
      {"duc 164 without its mark", unmarked, false},
      {"no$gba compressed cut in half", cut, false},
      {"no$gba of an unknown method, the magic at 154", otherMethod, false},
      {"dsv whose size disagrees", wrongFooter, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const std::string path = WriteSave("damaged.sav", c.file);
    Open(path);
    EXPECT_EQ(responder.Last().caption, c.opens ? "読み込み" : "読み込み失敗");
    EXPECT_EQ(responder.Last().text, c.opens ? "成功" : "エラー") << "the window says no more than ever";
    EXPECT_EQ(App().Document().IsLoaded(), c.opens);
    if (c.opens) {
      EXPECT_EQ(App().Document().HeaderOffset(), 0);
      const std::string out = TempPath("damaged-saved.sav");
      SaveAs(out);
      EXPECT_EQ(ReadFileBytes(out), c.file) << "the trailer and the game data as they came";
    }
    EXPECT_EQ(ReadFileBytes(path), c.file) << "the opened file is never written";
  }
}

TEST_F(PlayerFiles, AFileLargerThanAnySaveIsRefusedAndTheOpenOneStays) {
  const auto bytes = OneMember(65536);
  OpenMembers(bytes, 1);
  auto huge = bytes;
  // This makes 16777217 bytes, one more than 16 MiB.
  huge.resize(16 * 1024 * 1024 + 1, 0xFF);
  Open(WriteSave("huge.sav", huge));
  EXPECT_EQ(responder.Last().caption, "読み込み失敗");
  ASSERT_TRUE(App().Document().IsLoaded());
  EXPECT_EQ(DocumentBytes(), bytes);
}

}  // namespace
}  // namespace gui
