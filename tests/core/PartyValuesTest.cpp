// The party-value table and what the decide button stores from typed text.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "SaveFixture.h"
#include "framework/Info.h"
#include "party/InputInfo.h"
#include "savedata/SaveData.h"

using fixture::kOpenSave;
using fixture::kOpenSuspend;

namespace {

// Expected limits and place of one row, written out apart from kInputInfoTable so that a changed
// table entry fails a test. The offset counts from the start of the open area, not of the file,
// and minimum and maximum are both allowed values.
struct RowCase {
  const char* listLabel;
  const char* unitLabel;
  uint32_t offset, width, minimum, maximum;
};

// One row per line, so that each table can be held against the game's list.
// clang-format off
const RowCase kRows[kInputInfoCount] = {
    {"お金", "G", 11448, 4, 0, 9999999},
    {"銀行", "G", 11452, 4, 0, 99999999},
    {"戦闘回数", "回", 16032, 3, 0, 16777215},
    {"クエスト", "回", 16035, 1, 0, 255},
    {"炼金回数", "回", 15016, 3, 0, 129222},
    {"リッカ宿屋", "Level", 23172, 1, 1, 6},
};
// clang-format on

enum Row { kMoney, kBank, kBattles, kQuests, kAlchemy, kInn };

// The little-endian value of width bytes at file position p.
uint32_t RawValue(const CSaveData& doc, uint32_t p, uint32_t width) {
  uint32_t value = 0;
  // Reads the buffer directly, past the document's own bounds rule, so the caller must keep p +
  // width inside the file. The bytes 7F 96 98 00 give 0x98967F, which is 9999999.
  for (uint32_t i = 0; i < width; ++i) value |= uint32_t{doc.Bytes()[p + i]} << (8 * i);
  return value;
}

// Number of bytes that differ outside [from, from + width).
size_t ChangesOutside(const std::vector<unsigned char>& before, const CSaveData& doc, uint32_t from,
                      uint32_t width) {
  size_t count = 0;
  for (size_t i = 0; i < before.size(); ++i)
    if ((i < from || i >= from + width) && before[i] != doc.Bytes()[i]) ++count;
  return count;
}

}  // namespace

TEST(PartyValues, EachRowStoresIntoItsOwnFieldWithinItsRange) {
  struct Entry {
    const char* text;
    uint32_t (*expected)(const RowCase&);
  };
  // The first text lies above every row's maximum. Empty text gives the minimum, which is 1 for
  // the inn and 0 elsewhere; 5 fits all the ranges, even 1..6. A negative number is expected at
  // the maximum, not the minimum.
  const Entry entries[] = {
      {"2147483647", [](const RowCase& r) { return r.maximum; }},
      {"", [](const RowCase& r) { return r.minimum; }},
      {"5", [](const RowCase&) { return 5u; }},
      {"-1", [](const RowCase& r) { return r.maximum; }},
  };
  for (size_t i = 0; i < kInputInfoCount; ++i) {
    const RowCase& row = kRows[i];
    SCOPED_TRACE(row.listLabel);
    // The list works on entries made from the table rows and deletes them through CInfo.
    std::unique_ptr<CInfo> info(new CInputInfo(kInputInfoTable[i]));
    // Refers into the object info owns, so it is valid only while info lives.
    const CInputInfoRecord& record = static_cast<CInputInfo&>(*info).record;
    EXPECT_STREQ(record.listLabel, row.listLabel);
    EXPECT_STREQ(record.unitLabel, row.unitLabel);
    for (const auto& [header, area] : {std::pair{0u, kOpenSave}, std::pair{500u, kOpenSuspend}}) {
      for (const Entry& entry : entries) {
        SCOPED_TRACE(std::string("\"") + entry.text + "\", header " + std::to_string(header));
        CSaveData doc = fixture::Loaded(header, area);
        const auto before = fixture::Snapshot(doc);
        // With header 500 and the suspend area at 32768, money lies at 500 + 32768 + 11448 =
        // 44716.
        const uint32_t p = header + uint32_t(doc.AreaBase()) + row.offset;
        StoreInputValue(doc, record, entry.text);
        EXPECT_EQ(RawValue(doc, p, row.width), entry.expected(row));
        EXPECT_EQ(ChangesOutside(before, doc, p, row.width), 0u);
      }
    }
  }
}

TEST(PartyValues, TypedTextIsClampedToTheRowsRange) {
  struct Case {
    Row row;
    const char* text;
    uint32_t stored;
  };
  const Case cases[] = {
      {kMoney, "10000000", 9999999},
      {kMoney, "9999999", 9999999},
      {kMoney, "-250", 9999999},
      {kMoney, "abc", 0},
      {kMoney, "12abc", 12},
      {kMoney, "  +42", 42},
      {kBank, "99999999", 99999999},
      {kBank, "100000000", 99999999},
      {kBattles, "20000000000", 16777215},
      {kQuests, "256", 255},
      {kAlchemy, "129223", 129222},
      {kAlchemy, "129222", 129222},
      {kInn, "0", 1},
      {kInn, "7", 6},
      {kInn, "abc", 1},
      {kInn, "3", 3},
  };
  for (const Case& c : cases) {
    const RowCase& row = kRows[c.row];
    SCOPED_TRACE(std::string(row.listLabel) + " \"" + c.text + "\"");
    CSaveData doc = fixture::Loaded(154);
    StoreInputValue(doc, kInputInfoTable[c.row], c.text);
    EXPECT_EQ(doc.ReadValue(row.offset, row.width), c.stored);
  }
}

TEST(PartyValues, BattleCountAndQuestCounterNeverTouchEachOther) {
  CSaveData doc = fixture::Loaded();
  // A marker in the byte right after the battle count: a four-byte store at 16032 would overwrite
  // it.
  doc.WriteByte(16035, 0xAB);
  StoreInputValue(doc, kInputInfoTable[kBattles], "20000000000");
  EXPECT_EQ(doc.ReadValue(16032, 3), 16777215u);
  EXPECT_EQ(doc.ReadByte(16035), 0xAB);
  StoreInputValue(doc, kInputInfoTable[kQuests], "0");
  EXPECT_EQ(doc.ReadByte(16035), 0);
  EXPECT_EQ(doc.ReadValue(16032, 3), 16777215u);
}

TEST(PartyValues, AFieldThatDoesNotFitTheFileIsNotWritten) {
  // Money is 11448..11451: a file of 11452 bytes holds it, but its last byte is the file's
  // last byte, which the bounds rule never writes; one byte more and it is written.
  for (const auto& [size, written] :
       {std::pair{11450u, false}, std::pair{11452u, false}, std::pair{11453u, true}}) {
    SCOPED_TRACE(size);
    CSaveData doc = fixture::Loaded(0, kOpenSave, size);
    const auto before = fixture::Snapshot(doc);
    StoreInputValue(doc, kInputInfoTable[kMoney], "1");
    if (written) {
      EXPECT_EQ(RawValue(doc, 11448, 4), 1u);
    } else {
      EXPECT_EQ(fixture::Snapshot(doc), before);
    }
  }
}
