// The settings list in the real main window: its rows, and the ticked commands running
// when the file is saved. Rows are ticked with a mouse click on their tick box.
#include <gtest/gtest.h>
// commctrl.h needs the types of windows.h before it.
// clang-format off
#include <windows.h>
#include <commctrl.h>
// clang-format on

#include <initializer_list>
#include <string>
#include <vector>

#include "app/ControlIds.h"
#include "bulk/CommandTable.h"
#include "bulk/LvStatus.h"
#include "savedata/SaveData.h"
#include "support/AppFixture.h"
#include "support/ControlInput.h"
#include "support/MemberFixture.h"

namespace gui {
namespace {

// Rows of the list, by their labels.
constexpr int kMoneyClear = 2, kMoneyMax = 3, kInnClear = 10, kInnMax = 11, kItemMax = 13;
constexpr uint32_t kMoney = 11448, kInn = 23172, kItemBagIds = 7664, kItemBagCounts = 7968;

// What the program must save: the same file image in the core document, the rows run
// there in table order, and the checksum stored last.
std::vector<unsigned char> Expected(const std::vector<unsigned char>& bytes, SaveArea area,
                                    std::initializer_list<int> rows) {
  bool ticked[kSettingCommandCount] = {};
  for (int row : rows) ticked[row] = true;
  CSaveData doc;
  EXPECT_TRUE(doc.Adopt(bytes, area));
  RunTickedCommands(doc, ticked);
  doc.StoreChecksum();
  return std::vector<unsigned char>(doc.Bytes(), doc.Bytes() + doc.FileSize());
}

class SettingsList : public AppTest {
 protected:
  HWND List() const { return Control(controlid::kSettingsList); }
  void Tick(std::initializer_list<int> rows) const {
    for (int row : rows) {
      ASSERT_EQ(StateImage(List(), row), 1u) << "row " << row << " already ticked";
      ClickTickBox(List(), row);
      ASSERT_EQ(StateImage(List(), row), 2u) << "row " << row << " did not tick";
    }
  }
  void Untick(std::initializer_list<int> rows) const {
    for (int row : rows) {
      ClickTickBox(List(), row);
      ASSERT_EQ(StateImage(List(), row), 1u) << "row " << row << " did not untick";
    }
  }
  std::vector<unsigned char> SaveTo(const std::string& name) {
    const std::string path = TempPath(name);
    SaveAs(path);
    return ReadFileBytes(path);
  }
};

TEST_F(SettingsList, ShowsTheFortyCommandsUntickedUnderOneColumn) {
  HWND list = List();
  const DWORD extended = static_cast<DWORD>(SendMessageA(list, LVM_GETEXTENDEDLISTVIEWSTYLE, 0, 0));
  EXPECT_EQ(extended & 0x25u, 0x25u) << "grid lines, tick boxes, full-row selection";
  const auto column = ColumnOf(list, 0);
  ASSERT_TRUE(column.has_value());
  EXPECT_EQ(column->header, "設定");
  EXPECT_EQ(column->width, 200);
  EXPECT_FALSE(ColumnOf(list, 1).has_value()) << "one column only";

  ASSERT_EQ(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0), 40);
  for (int row = 0; row < 40; ++row) {
    EXPECT_EQ(CellText(list, row), kSettingCommands[row].label) << "row " << row;
    EXPECT_EQ(StateImage(list, row), 1u) << "row " << row;
  }
  EXPECT_STREQ(kSettingCommands[0].label, "時間クリア");
  EXPECT_STREQ(kSettingCommands[39].label, "炼金Max");
}

TEST_F(SettingsList, WithNoRowTickedTheFileIsSavedUnchanged) {
  const auto bytes = SaveImage();
  Open(WriteSave("a.SAV", bytes));
  EXPECT_EQ(SaveTo("out.SAV"), bytes);
}

TEST_F(SettingsList, TickedRowsRunAtSaveInTableOrder) {
  struct Case {
    std::initializer_list<int> rows;
    uint32_t offset;
    int width;
    uint32_t saved;
  };
  // Each clear row comes before its Max row, so ticking both leaves the Max result.
  const Case cases[] = {
      {{kMoneyClear}, kMoney, 4, 0},
      {{kMoneyMax}, kMoney, 4, 9999999},
      {{kMoneyClear, kMoneyMax}, kMoney, 4, 9999999},
      {{kInnClear}, kInn, 1, 1},
      {{kInnMax, kInnClear}, kInn, 1, 6},
  };
  const auto bytes = SaveImage();
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE("case " + std::to_string(n));
    Open(WriteSave("in" + std::to_string(n) + ".SAV", bytes));
    Tick(c.rows);
    const auto saved = SaveTo("out" + std::to_string(n) + ".SAV");
    ASSERT_EQ(saved.size(), bytes.size());
    EXPECT_EQ(ReadLe(saved, c.offset, c.width), c.saved);
    EXPECT_EQ(saved, Expected(bytes, SaveArea::kSave1, c.rows));
    Untick(c.rows);
    ++n;
  }
}

// A spread of rows from every kind of routine: each must land as the core's routine
// writes it, and the checksum must be stored after all of them.
TEST_F(SettingsList, EveryTickedRowRunsItsOwnCommandBeforeTheChecksum) {
  const auto bytes = SaveImage(0, 65536, 11);
  Open(WriteSave("a.SAV", bytes));
  const std::initializer_list<int> rows = {0, 5, 7, 9, 11, kItemMax, 14, 21, 26, 28, 31, 33, 34, 37, 39};
  Tick(rows);
  const auto saved = SaveTo("out.SAV");
  ASSERT_EQ(saved.size(), bytes.size());
  EXPECT_EQ(saved, Expected(bytes, SaveArea::kSave1, rows));
  // Spot checks in plain bytes, in case the core itself went wrong the same way.
  EXPECT_EQ(ReadLe(saved, 16024, 4), 0u) << "時間クリア";
  EXPECT_EQ(ReadLe(saved, 11788, 3), 0x3FFFFu) << "行き先Max";
  EXPECT_EQ(ReadLe(saved, kItemBagIds, 2), 22000u) << "アイテムMax";
  EXPECT_EQ(saved[kItemBagCounts], 99);
  std::vector<unsigned char> rechecked = saved;
  StoreAreaChecksum(rechecked, 0);
  EXPECT_EQ(ReadLe(saved, 132, 4), ReadLe(rechecked, 132, 4)) << "checksum covers the commands' writes";
}

TEST_F(SettingsList, TicksStayAcrossOpeningAnotherFileAndApplyAtEverySave) {
  Open(WriteSave("first.SAV", SaveImage(0, 65536, 1)));
  Tick({kMoneyMax, kItemMax});
  const auto second = SaveImage(0, 65536, 2);
  Open(WriteSave("second.SAV", second));
  EXPECT_EQ(StateImage(List(), kMoneyMax), 2u);
  EXPECT_EQ(StateImage(List(), kItemMax), 2u);
  const auto once = SaveTo("once.SAV");
  const auto twice = SaveTo("twice.SAV");
  EXPECT_EQ(once, Expected(second, SaveArea::kSave1, {kMoneyMax, kItemMax}));
  EXPECT_EQ(twice, once);
}

TEST_F(SettingsList, WithTheSuspendDataOpenEveryWriteLandsInTheSuspendArea) {
  const auto bytes = SaveImage();
  Open(WriteSave("a.SAV", bytes), 5005);
  Tick({kMoneyMax, kInnClear, kItemMax, 39});
  const auto saved = SaveTo("out.SAV");
  ASSERT_EQ(saved.size(), bytes.size());
  EXPECT_TRUE(std::equal(saved.begin(), saved.begin() + kSuspendBase, bytes.begin()))
      << "save area untouched";
  EXPECT_EQ(ReadLe(saved, kSuspendBase + kMoney, 4), 9999999u);
  EXPECT_EQ(saved[kSuspendBase + kInn], 1);
  EXPECT_EQ(saved, Expected(bytes, SaveArea::kSuspend, {kMoneyMax, kInnClear, kItemMax, 39}));
}

TEST_F(SettingsList, ATickedMaxRowOverridesADecidedPartyValue) {
  Open(WriteSave("a.SAV", SaveImage()));
  SelectListItem(controlid::kPartyValueList, 0);  // お金
  TypeText(Control(controlid::kPartyValueBox), "500");
  Click(controlid::kPartyValueDecide);
  ASSERT_EQ(App().Document().ReadValue(kMoney, 4), 500u);
  Tick({kMoneyMax});
  EXPECT_EQ(ReadLe(SaveTo("out.SAV"), kMoney, 4), 9999999u);
}

TEST(SettingsListWithoutWindow, RunsNothing) {
  // A list whose window was never made has no ticks: saving must not run every row.
  CLvStatus list;
  CSaveData doc;
  ASSERT_TRUE(doc.Adopt(SaveImage(), SaveArea::kSave1));
  const std::vector<unsigned char> before(doc.Bytes(), doc.Bytes() + doc.FileSize());
  list.Commit(doc);
  EXPECT_EQ(std::vector<unsigned char>(doc.Bytes(), doc.Bytes() + doc.FileSize()), before);
}

}  // namespace
}  // namespace gui
