// The member status list (edited in place), "最弱"/"最強", the two check boxes of the
// unlisted block, copy and paste, and what a save writes after "決定".
#include <windows.h>
// commctrl.h needs windows.h before it.
#include <commctrl.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/MemberPanel.h"

namespace gui {
namespace {

namespace member = savemap::member;

// Where row r of the status list keeps its value, and its limits.
struct RowField {
  // Counted from the start of the member's record, so it means nothing until MemberPosition is
  // added.
  size_t offset;
  int width;
  uint32_t minimum;
  uint32_t maximum;
};

// Row 0 holds the free skill points, rows 1 to 26 hold a level and an experience value for each of
// 13 jobs, and rows 27 to 52 hold one byte per skill line. Odd rows are levels and even rows
// experience: row 11 gives job (11 - 1) / 2 = 5 and its level byte, row 12 the same job and its
// four experience bytes at 4 * 5 = 20. The row must lie within 0 to 52, which is not checked here.
RowField FieldOfRow(int row) {
  if (row == 0) return {member::kFreeSkillPoints, 1, 0, 255};
  if (row <= 26) {
    const int job = (row - 1) / 2;
    if (row % 2 == 1) return {member::kJobLevel + job, 1, 1, 99};
    return {member::kJobExperience + 4 * static_cast<size_t>(job), 4, 0, 99999999};
  }
  return {member::kSkillLines + static_cast<size_t>(row - 27), 1, 0, 100};
}

// The editing tests share one route: build an image with ThreeMembers, open it, select a member,
// change the screen, then compare the whole document before and after Decide. Comparing whole
// images also catches bytes that were written by mistake elsewhere.
class StatusPanel : public MemberPanelTest {
 protected:
  HWND List() const { return Control(controlid::kStatusList); }
  bool Ticked(int id) const { return SendMessageA(Control(id), BM_GETCHECK, 0, 0) == BST_CHECKED; }
  // Reads one field of member k from a file image; header must be the one the image was built
  // with, or the position is wrong.
  uint32_t Field(const std::vector<unsigned char>& bytes, uint32_t k, size_t offset, int width,
                 uint32_t header = 0) const {
    return ReadLe(bytes, MemberPosition(header, 0, k) + offset, width);
  }
  // Three members with random records whose status values lie inside their limits.
  std::vector<unsigned char> ThreeMembers(uint32_t header = 0) const {
    auto bytes = SaveImage(header, 65536, 5);
    PutMember(bytes, 0, "AAA", false, header);
    PutMember(bytes, 1, "BBB", true, header);
    PutMember(bytes, 2, "CCC", false, header);
    // Decide is expected to give back unedited rows byte for byte, so the random values must start
    // inside the limits that the rows are clamped to.
    for (uint32_t k = 0; k < 3; ++k) KeepMemberInRange(bytes, k, header);
    EndMembers(bytes, 3, header);
    // Stored last, because later writes to the area would leave the sum out of date. A test that
    // patches the image and needs a matching sum must store it again.
    StoreAreaChecksum(bytes, header);
    return bytes;
  }
};

TEST_F(StatusPanel, ListHasItsColumnsAndOneEditableRowPerField) {
  HWND list = List();
  // A list view edits only the label of an item, which is column 0. That is why the values sit in
  // column 0 and the row names in column 1.
  EXPECT_NE(GetWindowLongA(list, GWL_STYLE) & LVS_EDITLABELS, 0);
  const DWORD extended = static_cast<DWORD>(SendMessageA(list, LVM_GETEXTENDEDLISTVIEWSTYLE, 0, 0));
  EXPECT_EQ(extended & (LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT),
            DWORD{LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT});
  const char* headers[] = {"数値", "ステータス"};
  const int widths[] = {70, 155};
  for (int column = 0; column < 2; ++column) {
    const auto info = ColumnOf(list, column);
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(info->header, headers[column]);
    EXPECT_EQ(info->width, widths[column]);
  }
  // The array names the columns from left to right. Column 1 comes first, so the user sees the
  // name to the left of its value although the value is column 0.
  int order[2] = {};
  SendMessageA(list, LVM_GETCOLUMNORDERARRAY, 2, reinterpret_cast<LPARAM>(order));
  EXPECT_EQ(order[0], 1);
  EXPECT_EQ(order[1], 0);
  // 1 row of free points, 13 * 2 job rows and 26 skill rows make 53.
  ASSERT_EQ(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0), 53);
  const std::pair<int, const char*> labels[] = {{0, "スキルポイント"},
                                                {1, "Lv [しゅごてんし]"},
                                                {26, "Ex [レンジャー]"},
                                                {27, "剑スキル"},
                                                {52, "サバイバル"}};
  for (const auto& [row, label] : labels) EXPECT_EQ(CellText(list, row, 1), label);
  // No file is open yet, so the rows show 0, even the levels, whose minimum is 1.
  for (int row = 0; row < 53; ++row) EXPECT_EQ(CellText(list, row), "0") << row;
}

TEST_F(StatusPanel, AnEditInPlaceIsClampedWhenItEndsAndStoredByDecide) {
  struct Case {
    int row;
    const char* typed;
    EditEnd end;
    const char* shown;
    uint32_t stored;
  };
  // Enter and Esc both keep the edit and clamp it. A negative number ends at the maximum, not the
  // minimum. Text without a number counts as 0: a level is raised to 1, while experience allows 0,
  // so "abc" stays on screen and 0 is stored. Text whose number is within the limits is left as
  // typed: " 42x" stays and stores 42.
  const Case cases[] = {
      {LevelRow(0), "150", EditEnd::Enter, "99", 99},
      {LevelRow(3), "-5", EditEnd::Escape, "99", 99},
      {ExperienceRow(5), "-5", EditEnd::Enter, "99999999", 99999999},
      {SkillLineRow(4), "-5", EditEnd::Escape, "100", 100},
      {LevelRow(12), "abc", EditEnd::Enter, "1", 1},
      {ExperienceRow(0), "abc", EditEnd::Escape, "abc", 0},
      {SkillLineRow(0), " 42x", EditEnd::Enter, " 42x", 42},
      {ExperienceRow(12), "3000000000", EditEnd::Escape, "99999999", 99999999},
      {ExperienceRow(7), "99999999", EditEnd::Enter, "99999999", 99999999},
      {0, "256", EditEnd::Enter, "255", 255},
      {SkillLineRow(25), "101", EditEnd::Escape, "100", 100},
      {LevelRow(6), "0", EditEnd::Enter, "1", 1},
      {SkillLineRow(3), "+7", EditEnd::Enter, "+7", 7},
  };
  const auto bytes = ThreeMembers();
  OpenMembers(bytes, 3);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("row ") + std::to_string(c.row) + " \"" + c.typed + "\"" +
                 (c.end == EditEnd::Enter ? " Enter" : " Esc"));
    SelectMember(1);
    // Taken anew for each case, since the values decided in earlier cases stay in the document.
    const auto before = DocumentBytes();
    ASSERT_TRUE(EditCell(List(), c.row, c.typed, c.end));
    EXPECT_EQ(CellText(List(), c.row), c.shown);
    EXPECT_EQ(DocumentBytes(), before);  // the screen only, until "決定"
    Decide();
    const RowField field = FieldOfRow(c.row);
    auto expected = before;
    // Lowest byte first: 99999999 is 0x05F5E0FF and is stored as FF E0 F5 05. The checksum is not
    // among the expected changes, as Decide leaves it to the save.
    for (int i = 0; i < field.width; ++i)
      expected[MemberPosition(0, 0, 1) + field.offset + i] = static_cast<unsigned char>(c.stored >> (8 * i));
    EXPECT_EQ(DocumentBytes(), expected);
  }
}

TEST_F(StatusPanel, WeakestAndStrongestFillTheScreenAndDecideStoresThem) {
  for (const bool strongest : {false, true}) {
    SCOPED_TRACE(strongest ? "最強" : "最弱");
    const auto bytes = ThreeMembers();
    OpenMembers(bytes, 3, 5000, strongest ? "max.SAV" : "min.SAV");
    SelectMember(2);
    Click(strongest ? controlid::kStrongest : controlid::kWeakest);
    for (int row = 0; row < 53; ++row) {
      const RowField field = FieldOfRow(row);
      EXPECT_EQ(CellText(List(), row), std::to_string(strongest ? field.maximum : field.minimum)) << row;
    }
    // The button has filled the screen only; the document changes at Decide.
    EXPECT_EQ(DocumentBytes(), bytes);
    Decide();
    const auto now = DocumentBytes();
    for (int row = 0; row < 53; ++row) {
      const RowField field = FieldOfRow(row);
      EXPECT_EQ(Field(now, 2, field.offset, field.width), strongest ? field.maximum : field.minimum) << row;
    }
    // Without a selected member the buttons leave the screen alone.
    Click(strongest ? controlid::kWeakest : controlid::kStrongest);
    // The limits of row 0 are 0 and 255, so the opposite button would show here if it still acted.
    EXPECT_EQ(CellText(List(), 0), std::to_string(strongest ? 255 : 0));
  }
}

TEST_F(StatusPanel, CheckBoxesWriteTheWholeUnlistedBlock) {
  struct Case {
    bool strongest;
    bool normal;
    int fill;  // every byte of the block afterwards, or -1 for unchanged
  };
  // With both boxes ticked the normal one wins and the block becomes zero. With neither, Decide
  // must give back the whole document unchanged.
  const Case cases[] = {{false, false, -1}, {true, false, 0xFF}, {false, true, 0x00}, {true, true, 0x00}};
  int file = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.strongest ? "最強 " : "") + (c.normal ? "通常" : ""));
    const auto bytes = ThreeMembers();
    OpenMembers(bytes, 3, 5000, "block" + std::to_string(file++) + ".SAV");
    SelectMember(0);
    if (c.strongest) Click(controlid::kBlockStrongest);
    if (c.normal) Click(controlid::kBlockNormal);
    // The boxes are independent: ticking the second does not clear the first.
    EXPECT_EQ(Ticked(controlid::kBlockStrongest), c.strongest);
    EXPECT_EQ(Ticked(controlid::kBlockNormal), c.normal);
    Decide();
    auto expected = bytes;
    if (c.fill >= 0)
      for (size_t i = 0; i < 156; ++i)
        expected[MemberPosition(0, 0, 0) + member::kUnlistedBlock + i] = static_cast<unsigned char>(c.fill);
    EXPECT_EQ(DocumentBytes(), expected);
  }
  // Every member shown starts with both boxes clear.
  Click(controlid::kBlockStrongest);
  Click(controlid::kBlockNormal);
  SelectMember(1);
  EXPECT_FALSE(Ticked(controlid::kBlockStrongest));
  EXPECT_FALSE(Ticked(controlid::kBlockNormal));
}

TEST_F(StatusPanel, CopyPasteAndDecideCarryOneMemberOntoAnother) {
  auto bytes = ThreeMembers();
  const size_t a = MemberPosition(0, 0, 0);
  // Exactly ten bytes, filling the name field with no terminator. The bytes FF, 80 and C1 would
  // not survive a conversion to text and back, so the comparison below fails unless the copy
  // carries the raw name.
  const std::string name(
      "\xE3\x81\x82\xFF"
      "Name\x80\xC1",
      10);  // not valid UTF-8
  std::copy(name.begin(), name.end(), bytes.begin() + a + member::kName);
  bytes[a + member::kCurrentJob] = 9;
  StoreAreaChecksum(bytes, 0);
  OpenMembers(bytes, 3);
  EXPECT_FALSE(IsWindowEnabled(Control(controlid::kPaste)));
  SelectMember(0);
  Click(controlid::kCopy);
  EXPECT_TRUE(IsWindowEnabled(Control(controlid::kPaste)));
  SelectMember(1);
  // Ticked before the paste so that the paste has something to clear; otherwise the check below
  // would pass without proving anything.
  Click(controlid::kBlockStrongest);
  Click(controlid::kPaste);
  EXPECT_EQ(ComboSelection(Control(controlid::kJob)), "パラディン");
  EXPECT_FALSE(Ticked(controlid::kBlockStrongest));  // the paste shows member A afresh
  // Neither copy nor paste touches the document; the pasted values wait on screen for Decide.
  EXPECT_EQ(DocumentBytes(), bytes);
  Decide();
  const auto now = DocumentBytes();
  const size_t b = MemberPosition(0, 0, 1);
  auto range = [&](const std::vector<unsigned char>& v, size_t at, size_t length) {
    return std::vector<unsigned char>(v.begin() + at, v.begin() + at + length);
  };
  EXPECT_EQ(range(now, b + member::kName, 10), range(bytes, a + member::kName, 10));
  EXPECT_EQ(now[b + member::kCurrentJob], 9);
  // 13 levels of one byte, then below 13 experience values of four bytes, which make 52.
  EXPECT_EQ(range(now, b + member::kJobLevel, 13), range(bytes, a + member::kJobLevel, 13));
  EXPECT_EQ(range(now, b + member::kJobExperience, 52), range(bytes, a + member::kJobExperience, 52));
  EXPECT_EQ(now[b + member::kFreeSkillPoints], bytes[a + member::kFreeSkillPoints]);
  EXPECT_EQ(range(now, b + member::kSkillLines, 26), range(bytes, a + member::kSkillLines, 26));
  EXPECT_EQ(range(now, b + member::kUnlistedBlock, 156),
            range(bytes, b + member::kUnlistedBlock, 156));  // no box was ticked
  // The source member must come through untouched.
  EXPECT_EQ(range(now, a, 572), range(bytes, a, 572));
  // The member list is refreshed by Decide too, so the second entry now reads like the first.
  EXPECT_EQ(ListBoxItems(Control(controlid::kMemberList))[1],
            ListBoxItems(Control(controlid::kMemberList))[0]);
  // A new open forgets the copied member.
  Open(TempPath("m.SAV"));
  EXPECT_FALSE(IsWindowEnabled(Control(controlid::kPaste)));
}

TEST_F(StatusPanel, SavingAfterDecideWritesExactlyTheDecidedBytes) {
  // A header size other than 0 moves the member records, so this also checks that edits and
  // checksum follow the header.
  constexpr uint32_t kHeader = 500;
  const auto bytes = ThreeMembers(kHeader);
  OpenMembers(bytes, 3);
  SelectMember(0);
  TypeText(Control(controlid::kName), "ゼロ");
  ASSERT_TRUE(EditCell(List(), LevelRow(2), "77", EditEnd::Enter));
  Decide();
  SelectMember(2);
  ASSERT_TRUE(EditCell(List(), ExperienceRow(4), "123456", EditEnd::Escape));
  Click(controlid::kBlockNormal);
  Decide();
  const std::string out = TempPath("out.SAV");
  SaveAs(out);

  auto expected = bytes;
  const size_t m0 = MemberPosition(kHeader, 0, 0);
  // The two characters take six bytes in UTF-8 and four zeros fill the field to ten, so nothing of
  // the old name may remain behind the new one.
  const std::string zero("ゼロ\0\0\0\0", 10);
  std::copy(zero.begin(), zero.end(), expected.begin() + m0 + member::kName);
  expected[m0 + member::kJobLevel + 2] = 77;
  const size_t m2 = MemberPosition(kHeader, 0, 2);
  // Job 4 starts 4 * 4 = 16 bytes into the experience values; 123456 is 0x0001E240, stored as 40
  // E2 01 00.
  for (int i = 0; i < 4; ++i)
    expected[m2 + member::kJobExperience + 16 + i] = static_cast<unsigned char>(123456u >> (8 * i));
  for (size_t i = 0; i < 156; ++i) expected[m2 + member::kUnlistedBlock + i] = 0;
  // After all the expected edits, because the save stores its checksum over the decided bytes.
  StoreAreaChecksum(expected, kHeader);
  EXPECT_EQ(ReadFileBytes(out), expected);
}

// The list draws each row from the values shown last; a new member and "最強" must ask for
// a repaint of every row on screen whose value changed, and of no other.
TEST_F(StatusPanel, ShowingValuesRepaintsTheRowsOnScreenWhoseValueChanged) {
  auto bytes = ThreeMembers();
  // Member 2 is member 1 again, but for one level on screen.
  const size_t one = MemberPosition(0, 0, 1), two = MemberPosition(0, 0, 2);
  std::copy(bytes.begin() + one + member::kJobLevel, bytes.begin() + one + member::kName,
            bytes.begin() + two + member::kJobLevel);
  // Always a different level within 1 to 99: 1 to 97 go up by one, 98 becomes 1 and 99 becomes 2.
  bytes[two + member::kJobLevel + 1] = bytes[one + member::kJobLevel + 1] % 98 + 1;
  OpenMembers(bytes, 3);
  HWND list = List();
  auto shown = [&] {
    std::vector<std::string> values;
    for (int row = 0; row < 53; ++row) values.push_back(CellText(list, row));
    return values;
  };
  auto changedOnScreen = [&](const std::vector<std::string>& before, const std::vector<std::string>& after) {
    std::vector<int> rows;
    const int top = static_cast<int>(SendMessageA(list, LVM_GETTOPINDEX, 0, 0));
    const int perPage = static_cast<int>(SendMessageA(list, LVM_GETCOUNTPERPAGE, 0, 0));
    // The count per page covers only fully visible rows, so the bound includes one more for a row
    // cut off at the bottom edge: with top 0 and 10 per page, rows 0 to 10.
    for (int row = top; row < 53 && row <= top + perPage; ++row)
      if (before[row] != after[row]) rows.push_back(row);
    return rows;
  };

  SelectMember(0);
  // Lets the pending painting finish, so that the next check starts with no row waiting. From here
  // on, messages must not be pumped between a change and its check, or the painting would clear
  // the very rows being looked for.
  PumpMessages();
  auto before = shown();
  ASSERT_EQ(RowsAwaitingRepaint(list), std::vector<int>{});
  SelectMember(1);
  auto after = shown();
  const auto changed = changedOnScreen(before, after);
  // Guards the next comparison, which two empty lists would also pass.
  EXPECT_FALSE(changed.empty());
  EXPECT_EQ(RowsAwaitingRepaint(list), changed);
  PumpMessages();

  SelectMember(2);
  EXPECT_EQ(RowsAwaitingRepaint(list), std::vector<int>{LevelRow(1)});
  PumpMessages();

  before = shown();
  // Rows already at their maximum keep their value and must not be repainted.
  Click(controlid::kStrongest);
  after = shown();
  EXPECT_EQ(RowsAwaitingRepaint(list), changedOnScreen(before, after));
  EXPECT_EQ(after[LevelRow(1)], "99");
}

}  // namespace
}  // namespace gui
