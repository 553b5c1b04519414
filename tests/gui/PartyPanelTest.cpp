// The party-value panel in the real main window: what a selection shows, what the decide
// button stores, and that nothing else reaches the file.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/ControlIds.h"
#include "support/AppFixture.h"
#include "support/ControlInput.h"
#include "support/MemberFixture.h"

namespace gui {
namespace {

// A row number serves as list box position, index into kFields and index into the values of
// KnownValues, so all three must keep this order. Loops run from kMoney to kInn.
enum Row { kMoney, kBank, kBattles, kQuests, kAlchemy, kInn };

// One line of the panel. The offset counts from the start of an area, so the same table serves the
// save area and, with kSuspendBase added, the suspend area. The width is in bytes.
struct Field {
  const char* label;
  const char* unit;
  uint32_t offset;
  int width;
};
const Field kFields[] = {
    {"お金", "G", 11448, 4},      {"銀行", "G", 11452, 4},      {"戦闘回数", "回", 16032, 3},
    {"クエスト", "回", 16035, 1}, {"炼金回数", "回", 15016, 3}, {"リッカ宿屋", "Level", 23172, 1},
};

// Writes the lowest byte first: 4321 is 0x10E1, so width 4 stores E1 10 00 00. A position past the
// end throws from at() instead of corrupting memory.
void PutLe(std::vector<unsigned char>& bytes, size_t position, int width, uint32_t value) {
  for (int i = 0; i < width; ++i) bytes.at(position + i) = static_cast<unsigned char>(value >> (8 * i));
}

class PartyPanel : public AppTest {
 protected:
  // A save whose six values are known: 1234567 G, 76543210 G, 654321 battles, 200 quests,
  // 99999 alchemy uses, inn level 3. Checksums are valid, so an unchanged save is equal.
  static std::vector<unsigned char> KnownValues(uint32_t areaBase = 0) {
    std::vector<unsigned char> bytes = SaveImage();
    const uint32_t values[] = {1234567, 76543210, 654321, 200, 99999, 3};
    for (int row = kMoney; row <= kInn; ++row)
      PutLe(bytes, areaBase + kFields[row].offset, kFields[row].width, values[row]);
    // Must follow the loop, because the checksum covers the values just written.
    StoreAreaChecksum(bytes, areaBase);
    return bytes;
  }

  void Select(int row) const { SelectListItem(controlid::kPartyValueList, row); }
  // Select the value, type the text over the box and press "決定".
  void Decide(int row, const std::string& typed) const {
    // The button stores into the selected row, and selecting replaces the box text, so the
    // selection has to come before the typing.
    Select(row);
    TypeText(Control(controlid::kPartyValueBox), typed);
    Click(controlid::kPartyValueDecide);
  }
  // Reads the document rather than the box, which keeps the typed text even when the stored number
  // was clamped.
  uint32_t Stored(int row) { return App().Document().ReadValue(kFields[row].offset, kFields[row].width); }
};

TEST_F(PartyPanel, ListsTheSixValuesAndShowsEachWithItsUnit) {
  EXPECT_EQ(SendMessageA(Control(controlid::kPartyValueList), LB_GETCOUNT, 0, 0), 0)
      << "empty before a file is open";
  Open(WriteSave("a.SAV", KnownValues()));
  // Fatal on a mismatch, since the loop below reads all six rows.
  ASSERT_EQ(SendMessageA(Control(controlid::kPartyValueList), LB_GETCOUNT, 0, 0), 6);
  const char* shown[] = {"1234567", "76543210", "654321", "200", "99999", "3"};
  for (int row = kMoney; row <= kInn; ++row) {
    SCOPED_TRACE(kFields[row].label);
    EXPECT_EQ(ListBoxItem(Control(controlid::kPartyValueList), row), kFields[row].label);
    Select(row);
    EXPECT_EQ(WindowText(Control(controlid::kPartyValueBox)), shown[row]);
    EXPECT_EQ(WindowText(Control(controlid::kPartyValueUnit)), kFields[row].unit);
  }
}

TEST_F(PartyPanel, DecideStoresTheTypedNumberClampedToItsFieldAndNothingElse) {
  struct Case {
    int row;
    const char* typed;
    uint32_t stored;
  };
  // The limits differ by field: 16777215 and 255 are the most that 3 bytes and 1 byte hold, while
  // money and bank stop at 9999999 and 99999999, well below what 4 bytes allow. The inn also has a
  // lower limit, so "abc", read as 0, becomes 1. The cases share one document and run in order;
  // the last money case leaves 0 for the check after the loop.
  const Case cases[] = {
      {kMoney, "500", 500},
      {kMoney, "10000000", 9999999},
      {kMoney, "-1", 9999999},  // a negative entry is taken unsigned: above every maximum
      {kMoney, "12abc", 12},
      {kMoney, "abc", 0},
      {kBank, "99999999", 99999999},
      {kBank, "100000000", 99999999},
      {kBattles, "20000000000", 16777215},
      {kBattles, "0", 0},
      {kQuests, "256", 255},
      {kQuests, "17", 17},
      {kAlchemy, "129222", 129222},
      {kAlchemy, "129223", 129222},
      {kInn, "0", 1},
      {kInn, "7", 6},
      {kInn, "abc", 1},
      {kInn, "4", 4},
  };
  Open(WriteSave("a.SAV", KnownValues()));
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(kFields[c.row].label) + " <- " + c.typed);
    const std::vector<unsigned char> before = DocumentBytes();
    Decide(c.row, c.typed);
    EXPECT_EQ(Stored(c.row), c.stored);
    // Only the field's own bytes may change: the 3-byte battle count sits right before
    // the 1-byte quest counter.
    const std::vector<unsigned char> after = DocumentBytes();
    // The area's checksum must stay as it was too: deciding changes the field alone, and the
    // checksum is brought up to date when the file is saved.
    for (size_t p = 0; p < after.size(); ++p) {
      if (p < kFields[c.row].offset || p >= kFields[c.row].offset + kFields[c.row].width) {
        ASSERT_EQ(after[p], before[p]) << "byte " << p;
      }
    }
    EXPECT_EQ(WindowText(Control(controlid::kPartyValueBox)), c.typed) << "the box keeps what was typed";
  }
  // The box still holds the "4" of the last inn case, so the 0 can only come from the document.
  Select(kMoney);
  EXPECT_EQ(WindowText(Control(controlid::kPartyValueBox)), "0") << "selecting again shows the stored value";
}

TEST_F(PartyPanel, OnlyDecidedValuesReachTheSavedFile) {
  const auto bytes = KnownValues();
  Open(WriteSave("a.SAV", bytes));
  Select(kBank);
  TypeText(Control(controlid::kPartyValueBox), "42");  // typed, never decided
  const std::string untouched = TempPath("untouched.SAV");
  SaveAs(untouched);
  EXPECT_EQ(ReadFileBytes(untouched), bytes);

  // Selecting money discards the "42" left in the box, so the bank value expected below is still
  // the original one.
  Decide(kMoney, "500");
  const std::string decided = TempPath("decided.SAV");
  SaveAs(decided);
  std::vector<unsigned char> expected = bytes;
  PutLe(expected, kFields[kMoney].offset, 4, 500);
  StoreAreaChecksum(expected, 0);
  EXPECT_EQ(ReadFileBytes(decided), expected);
}

TEST_F(PartyPanel, OpeningAnotherFileRefillsTheListButKeepsTheBoxText) {
  Open(WriteSave("a.SAV", KnownValues()));
  Select(kInn);
  TypeText(Control(controlid::kPartyValueBox), "5");
  Open(WriteSave("b.SAV", KnownValues()));
  HWND list = Control(controlid::kPartyValueList);
  ASSERT_EQ(SendMessageA(list, LB_GETCOUNT, 0, 0), 6);
  for (int row = kMoney; row <= kInn; ++row) EXPECT_EQ(ListBoxItem(list, row), kFields[row].label);
  // LB_ERR means that no row is selected: refilling the list dropped the selection of the inn.
  EXPECT_EQ(SendMessageA(list, LB_GETCURSEL, 0, 0), LB_ERR);
  EXPECT_EQ(WindowText(Control(controlid::kPartyValueBox)), "5");
  EXPECT_EQ(WindowText(Control(controlid::kPartyValueUnit)), "Level");
  // With nothing selected the button stores nothing.
  const std::vector<unsigned char> before = DocumentBytes();
  Click(controlid::kPartyValueDecide);
  EXPECT_EQ(DocumentBytes(), before);
}

TEST_F(PartyPanel, WithTheSuspendDataOpenTheValuesAreThoseOfTheSuspendArea) {
  std::vector<unsigned char> bytes = KnownValues();
  // Money and inn level differ from the save area's 1234567 and 3, so a panel reading the wrong
  // area would show it.
  PutLe(bytes, kSuspendBase + kFields[kMoney].offset, 4, 4321);
  PutLe(bytes, kSuspendBase + kFields[kInn].offset, 1, 2);
  StoreAreaChecksum(bytes, kSuspendBase);
  Open(WriteSave("a.SAV", bytes), 5005);
  Select(kMoney);
  EXPECT_EQ(WindowText(Control(controlid::kPartyValueBox)), "4321");
  Decide(kInn, "9");
  const std::string out = TempPath("out.SAV");
  SaveAs(out);
  const auto saved = ReadFileBytes(out);
  ASSERT_EQ(saved.size(), bytes.size());
  // The typed 9 is clamped to 6 here as well.
  EXPECT_EQ(saved[kSuspendBase + kFields[kInn].offset], 6);
  EXPECT_TRUE(std::equal(saved.begin(), saved.begin() + kSuspendBase, bytes.begin()))
      << "save area untouched";
  // Computing the checksum again over a copy changes nothing only if the saved one already matches
  // the new inn level.
  std::vector<unsigned char> rechecked = saved;
  StoreAreaChecksum(rechecked, kSuspendBase);
  EXPECT_EQ(rechecked, saved) << "the suspend area's checksum covers the write";
}

}  // namespace
}  // namespace gui
