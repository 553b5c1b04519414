#include <windows.h>
// commctrl.h needs windows.h before it.
#include <commctrl.h>
#include <gtest/gtest.h>

#include "character/LbChar.h"
#include "character/LvSkill.h"
#include "character/StatusPanel.h"
#include "support/MemberPanel.h"

namespace gui {
namespace {

constexpr uint32_t kField = savemap::member::kLearnedSkills;
constexpr uint32_t kFieldBytes = savemap::member::kLearnedSkillBytes;

class LearnedSkills : public MemberPanelTest {
 protected:
  HWND List() const { return Control(controlid::kSkillList); }
  std::vector<int> TickedRows() const {
    std::vector<int> rows;
    for (int row = 0; row < 304; ++row)
      if (StateImage(List(), row) == 2) rows.push_back(row);
    return rows;
  }
  std::vector<unsigned char> FieldOf(uint32_t k) {
    std::vector<unsigned char> field;
    for (uint32_t i = 0; i < kFieldBytes; ++i)
      field.push_back(static_cast<unsigned char>(MemberValue(k, kField + i)));
    return field;
  }
};

void PutField(std::vector<unsigned char>& bytes, uint32_t k, const std::vector<unsigned char>& field) {
  std::copy(field.begin(), field.end(), bytes.begin() + MemberPosition(0, 0, k) + kField);
}

TEST_F(LearnedSkills, OffersOneUntickedRowPerFlag) {
  HWND list = List();
  ASSERT_EQ(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0), 304);
  const DWORD extended = static_cast<DWORD>(SendMessageA(list, LVM_GETEXTENDEDLISTVIEWSTYLE, 0, 0));
  EXPECT_EQ(extended & (LVS_EX_CHECKBOXES | LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT),
            DWORD{LVS_EX_CHECKBOXES | LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT});

  const auto column = ColumnOf(list, 0);
  ASSERT_TRUE(column.has_value());
  EXPECT_EQ(column->header, "スキル / 特技");
  // 250 pixels less the client edge on both sides, less room for the scroll bar.
  EXPECT_EQ(column->width, 250 - 4 - 17);
  EXPECT_FALSE(ColumnOf(list, 1).has_value());

  const struct {
    int row;
    const char* text;
  } names[] = {{0, "不明000"}, {16, "不明016"}, {17, "ポイズンダガー "}, {18, "不明018"}, {303, "不明303"}};
  for (const auto& name : names) EXPECT_EQ(CellText(list, name.row), name.text) << name.row;
  for (int row = 0; row < 304; ++row) ASSERT_EQ(StateImage(list, row), 1u) << row;
}

// The flags count from the most significant bit, at both ends of the field.
TEST_F(LearnedSkills, TicksTheRowOfEverySetBit) {
  const struct {
    std::vector<std::pair<uint32_t, unsigned char>> bytes;  // field byte index, value
    std::vector<int> ticked;
  } cases[] = {
      {{{0, 0xFF}}, {0, 1, 2, 3, 4, 5, 6, 7}},
      {{{1, 0x01}}, {15}},
      {{{0, 0x80}, {1, 0x80}, {37, 0x01}}, {0, 8, 303}},
      {{{2, 0x04}, {36, 0x40}}, {21, 289}},
      {{{37, 0x80}}, {296}},
      {{}, {}},
  };
  auto bytes = SaveImage();
  uint32_t k = 0;
  for (const auto& c : cases) {
    PutMember(bytes, k, "S" + std::to_string(k), k % 2 == 1);
    std::vector<unsigned char> field(kFieldBytes, 0);
    for (const auto& [index, value] : c.bytes) field[index] = value;
    PutField(bytes, k, field);
    ++k;
  }
  EndMembers(bytes, k);
  OpenMembers(bytes, static_cast<int>(k));

  // Every selection replaces all ticks, so order the cases from many ticks to none.
  for (k = 0; k < std::size(cases); ++k) {
    SelectMember(static_cast<int>(k));
    EXPECT_EQ(TickedRows(), cases[k].ticked) << "member " << k;
  }
}

TEST_F(LearnedSkills, DecideStoresEveryRowsTickIntoItsBit) {
  auto bytes = SaveImage();
  PutMember(bytes, 0, "A", false);
  PutMember(bytes, 1, "B", false);
  EndMembers(bytes, 2);
  std::vector<unsigned char> field(kFieldBytes);
  for (uint32_t i = 0; i < kFieldBytes; ++i) field[i] = static_cast<unsigned char>(0x5A ^ (i * 37));
  field[0] |= 0x80;   // row 0
  field[1] &= ~0x80;  // row 8
  field[37] |= 0x01;  // row 303
  PutField(bytes, 0, field);
  PutField(bytes, 1, field);
  const unsigned char before = bytes[MemberPosition(0, 0, 0) + kField - 1];
  const unsigned char after = bytes[MemberPosition(0, 0, 0) + kField + kFieldBytes];
  OpenMembers(bytes, 2);

  // Unchanged: the same 38 bytes go back.
  SelectMember(0);
  Decide();
  EXPECT_EQ(FieldOf(0), field);

  SelectMember(0);
  ClickTickBox(List(), 0);
  ClickTickBox(List(), 303);
  ClickTickBox(List(), 8);
  EXPECT_EQ(StateImage(List(), 0), 1u);
  EXPECT_EQ(StateImage(List(), 8), 2u);
  Decide();
  auto expected = field;
  expected[0] &= ~0x80;
  expected[37] &= ~0x01;
  expected[1] |= 0x80;
  EXPECT_EQ(FieldOf(0), expected);
  EXPECT_EQ(MemberValue(0, kField - 1), before);
  EXPECT_EQ(MemberValue(0, kField + kFieldBytes), after);
  EXPECT_EQ(FieldOf(1), field);
}

TEST_F(LearnedSkills, CopyPasteDecideCarriesEveryFlagToAnotherMember) {
  auto bytes = SaveImage();
  PutMember(bytes, 0, "A", false);
  PutMember(bytes, 1, "B", true);
  EndMembers(bytes, 2);
  std::vector<unsigned char> source(kFieldBytes), target(kFieldBytes);
  for (uint32_t i = 0; i < kFieldBytes; ++i) {
    source[i] = static_cast<unsigned char>(i * 7 + 1);
    target[i] = static_cast<unsigned char>(~source[i]);
  }
  PutField(bytes, 0, source);
  PutField(bytes, 1, target);
  OpenMembers(bytes, 2);

  SelectMember(0);
  Click(controlid::kCopy);
  SelectMember(1);
  Click(controlid::kPaste);
  EXPECT_EQ(FieldOf(1), target);  // pasting only shows
  Decide();
  EXPECT_EQ(FieldOf(1), source);
  EXPECT_EQ(FieldOf(0), source);
}

// Every click on a tick box flips it (the second of a double click as well), the space
// bar flips the focused row, a click beside the box flips nothing; "決定" stores the result.
TEST_F(LearnedSkills, ClicksAndTheSpaceBarFlipOnlyTheirOwnRow) {
  auto bytes = SaveImage();
  PutMember(bytes, 0, "A", false);
  EndMembers(bytes, 1);
  std::vector<unsigned char> field(kFieldBytes);
  for (uint32_t i = 0; i < kFieldBytes; ++i) field[i] = static_cast<unsigned char>(0x93 ^ (i * 11));
  PutField(bytes, 0, field);
  OpenMembers(bytes, 1);

  const struct {
    const char* what;
    void (*act)(HWND, int);
    int row;
    bool flips;
  } cases[] = {
      {"click on the tick box", ClickTickBox, 3, true},
      {"click on the tick box of a row scrolled into view", ClickTickBox, 250, true},
      {"double click on the tick box", DoubleClickTickBox, 120, false},
      {"click on the text", ClickRowText, 7, false},
      {"space bar", PressSpaceOnRow, 301, true},
  };
  auto expected = field;
  for (const auto& c : cases) {
    SelectMember(0);
    const unsigned before = StateImage(List(), c.row);
    c.act(List(), c.row);
    PumpMessages();
    EXPECT_EQ(StateImage(List(), c.row), c.flips ? 3 - before : before) << c.what;
    // The row stays where the hand is: the list neither scrolls nor moves the focus away.
    const int top = static_cast<int>(SendMessageA(List(), LVM_GETTOPINDEX, 0, 0));
    const int perPage = static_cast<int>(SendMessageA(List(), LVM_GETCOUNTPERPAGE, 0, 0));
    EXPECT_TRUE(c.row >= top && c.row <= top + perPage) << c.what << ": top row " << top;
    if (c.flips) expected[c.row / 8] ^= static_cast<unsigned char>(0x80 >> (c.row % 8));
    Decide();
    EXPECT_EQ(FieldOf(0), expected) << c.what;
  }
}

// The list draws each row from what the member showed last; showing another member must
// ask for a repaint of every row on screen whose tick changed, and of no other.
TEST_F(LearnedSkills, ShowingAMemberRepaintsTheRowsOnScreenWhoseTickChanged) {
  auto bytes = SaveImage();
  PutMember(bytes, 0, "A", false);
  PutMember(bytes, 1, "B", false);
  PutMember(bytes, 2, "C", false);
  EndMembers(bytes, 3);
  std::vector<unsigned char> field(kFieldBytes, 0);
  PutField(bytes, 0, field);
  field[0] = 0x64;   // rows 1, 2 and 5
  field[37] = 0x01;  // row 303, far below the rows on screen
  PutField(bytes, 1, field);
  PutField(bytes, 2, field);
  OpenMembers(bytes, 3);

  SelectMember(0);
  PumpMessages();
  ASSERT_EQ(RowsAwaitingRepaint(List()), std::vector<int>{});
  SelectMember(1);
  EXPECT_EQ(RowsAwaitingRepaint(List()), (std::vector<int>{1, 2, 5}));
  PumpMessages();
  SelectMember(2);  // the same ticks
  EXPECT_EQ(RowsAwaitingRepaint(List()), std::vector<int>{});
  EXPECT_EQ(TickedRows(), (std::vector<int>{1, 2, 5, 303}));
}

// The member lists keep what they show themselves, so a list whose window was never made
// (its creation failed) still writes back on "決定" what it was given to show, instead of
// empty ticks and minimum values; and it asks no window to repaint, where a repaint
// request without a window would reach every window on the screen.
TEST(MemberListsWithoutWindow, StoreWhatTheyShowedAndRepaintNoOtherWindow) {
  auto bytes = SaveImage();
  PutMember(bytes, 0, "A", false);
  KeepMemberInRange(bytes, 0);
  EndMembers(bytes, 1);
  CSaveData doc;
  ASSERT_TRUE(doc.Adopt(bytes, SaveArea::kSave1));
  CStatus member(savemap::MemberBase(0), 0);

  HWND bystander = CreateWindowExA(0, "STATIC", "", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50, nullptr, nullptr,
                                   GetModuleHandleA(nullptr), nullptr);
  ASSERT_NE(bystander, nullptr);
  UpdateWindow(bystander);
  PumpMessages();

  CLvSkill skills;
  CLvCharStatus status;
  for (CCompBase* list : {static_cast<CCompBase*>(&skills), static_cast<CCompBase*>(&status)}) {
    ASSERT_EQ(list->Handle(), nullptr);
    list->OnCreated();
    list->ShowRecord(doc, member);
    list->SetMaximum(member);  // the status list: every row on screen changes
    list->ShowRecord(doc, member);
    list->StoreRecord(doc, member);
  }
  EXPECT_EQ(std::vector<unsigned char>(doc.Bytes(), doc.Bytes() + doc.FileSize()), bytes);
  EXPECT_FALSE(GetUpdateRect(bystander, nullptr, FALSE));
  DestroyWindow(bystander);
}

}  // namespace
}  // namespace gui
