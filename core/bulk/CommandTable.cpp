#include "bulk/CommandTable.h"

#include "bulk/Bags.h"
#include "bulk/CollectionRoutines.h"
#include "bulk/FlagAreas.h"
#include "savedata/SaveData.h"
#include "savedata/SaveMap.h"

using savemap::field::kAlchemyCount;
using savemap::field::kBank;
using savemap::field::kDestinations;
using savemap::field::kInnLevel;
using savemap::field::kMoney;
using savemap::field::kTimeCounter;

namespace {

// What "時間Max" writes: the largest signed 32-bit count, below the field's own limit.
constexpr uint32_t kTimeMax = 2147483647u;
// What "炼金回数Max" writes, below the game's own limit that the party panel keeps to.
constexpr uint32_t kAlchemyCountMax = 99999;

// Rows whose routine works on regions of its own carry an empty field, minimum 0 and
// maximum 99999999, which those routines never read.
constexpr savemap::CField kNoField{};
constexpr uint32_t kUnreadMinimum = 0;
constexpr uint32_t kUnreadMaximum = 99999999;

// A pair's two rows: the stem of a bag or a flag area with these ends.
struct CRowEnd {
  const char* name;
  const char* label;
};
constexpr CRowEnd kClearRow{"-clear", "クリア"};
constexpr CRowEnd kMaxRow{"-max", "Max"};
constexpr CRowEnd kWhole{"", ""};

template <size_t N>
constexpr void Join(char (&to)[N], const char* stem, const char* end) {
  size_t n = 0;
  for (const char* part : {stem, end})
    for (const char* c = part; *c != '\0'; ++c) to[n++] = *c;
}

// The forty rows in order, each made as one record.
class CRows {
 public:
  // A row that writes its minimum or maximum into a field of the save map.
  constexpr void Value(const char* name, const char* label, savemap::CField field, uint32_t maximum,
                       SettingRoutine routine) {
    ValueRow(name, label, kWhole, field, maximum, routine);
  }
  // The two rows of a flag area that is one number of the save map.
  constexpr void FieldArea(const CFlagArea& area, savemap::CField field) {
    ValueRow(area.name, area.label, kClearRow, field, field.maximum, WriteMin);
    ValueRow(area.name, area.label, kMaxRow, field, field.maximum, WriteMax);
  }
  constexpr void Inn(const char* name, const char* label, SettingRoutine routine) {
    CSettingCommand& row = OwnRegions(Next(name, label, kWhole, routine));
    Writes(row, {kInnLevel.offset, kInnLevel.width});
  }
  constexpr void Bag(const CBagRecord& bag) {
    BagRow(bag, kClearRow, BagClear);
    BagRow(bag, kMaxRow, BagMax);
  }
  // The two rows of a flag area with routines of its own: they write what the area spans.
  constexpr void Area(const CFlagArea& area, SettingRoutine clear, SettingRoutine max) {
    AreaRow(area, kClearRow, clear);
    AreaRow(area, kMaxRow, max);
  }

  constexpr const std::array<CSettingCommand, kSettingCommandCount>& Table() const { return rows_; }

 private:
  constexpr CSettingCommand& Next(const char* name, const char* label, CRowEnd end, SettingRoutine routine) {
    CSettingCommand& row = rows_[count_++];
    Join(row.name, name, end.name);
    Join(row.label, label, end.label);
    row.routine = routine;
    return row;
  }
  static constexpr CSettingCommand& OwnRegions(CSettingCommand& row) {
    row.field = kNoField;
    row.minimum = kUnreadMinimum;
    row.maximum = kUnreadMaximum;
    return row;
  }
  static constexpr void Writes(CSettingCommand& row, savemap::CByteRange range) {
    row.writes[row.writeCount++] = range;
  }
  constexpr void ValueRow(const char* name, const char* label, CRowEnd end, savemap::CField field,
                          uint32_t maximum, SettingRoutine routine) {
    CSettingCommand& row = Next(name, label, end, routine);
    row.field = field;
    row.minimum = field.minimum;
    row.maximum = maximum;
    Writes(row, {field.offset, field.width});
  }
  constexpr void BagRow(const CBagRecord& bag, CRowEnd end, SettingRoutine routine) {
    CSettingCommand& row = OwnRegions(Next(bag.name, bag.label, end, routine));
    if (bag.earlierName[0] != '\0') Join(row.earlierName, bag.earlierName, end.name);
    row.bag = &bag;
    Writes(row, {bag.idArray, savemap::kItemIdWidth * bag.slots});
    Writes(row, {bag.countArray, bag.slots});
  }
  constexpr void AreaRow(const CFlagArea& area, CRowEnd end, SettingRoutine routine) {
    CSettingCommand& row = OwnRegions(Next(area.name, area.label, end, routine));
    const CFlagExtent extent = ExtentOf(area);
    for (size_t i = 0; i < extent.count; ++i) Writes(row, extent.ranges[i]);
  }

  std::array<CSettingCommand, kSettingCommandCount> rows_{};
  size_t count_ = 0;
};

constexpr std::array<CSettingCommand, kSettingCommandCount> BuildTable() {
  CRows rows;
  // Each row's minimum and maximum are what its clear and Max write, which need not be the
  // field's own limits.
  rows.Value("time-clear", "時間クリア", kTimeCounter, kTimeCounter.maximum, WriteMin);
  rows.Value("time-max", "時間Max", kTimeCounter, kTimeMax, WriteMax);
  rows.Value("money-clear", "お金クリア", kMoney, kMoney.maximum, WriteMin);
  rows.Value("money-max", "お金Max", kMoney, kMoney.maximum, WriteMax);
  rows.Value("bank-clear", "銀行クリア", kBank, kBank.maximum, WriteMin);
  rows.Value("bank-max", "銀行Max", kBank, kBank.maximum, WriteMax);
  rows.Value("alchemy-count-clear", "炼金回数クリア", kAlchemyCount, kAlchemyCountMax, WriteMin);
  rows.Value("alchemy-count-max", "炼金回数Max", kAlchemyCount, kAlchemyCountMax, WriteMax);
  rows.FieldArea(flagarea::kDestinations, kDestinations);
  rows.Inn("inn-clear", "リッカ宿屋クリア", InnClear);
  rows.Inn("inn-max", "リッカ宿屋Max", InnMax);
  for (const CBagRecord& bag : kBags) rows.Bag(bag);
  rows.Area(flagarea::kEncyclopedia, EncyclopediaClear, EncyclopediaMax);
  rows.Area(flagarea::kTitles, TitleClear, TitleMax);
  rows.Area(flagarea::kCatalogue, CatalogClear, CatalogMax);
  rows.Area(flagarea::kCollection, CollectionClear, CollectionMax);
  rows.Area(flagarea::kRecipes, AlchemyClear, AlchemyMax);
  return rows.Table();
}

static_assert(BuildTable()[kSettingCommandCount - 1].name[0] != '\0', "every row made");

}  // namespace

constexpr std::array<CSettingCommand, kSettingCommandCount> kSettingCommands = BuildTable();

// The limits come from the row and not from the field, so a row can write less than the field
// permits: "炼金回数Max" writes 99999.
void WriteMin(CSaveData& doc, const CSettingCommand& command) {
  doc.WriteField(command.field, command.minimum);
}

void WriteMax(CSaveData& doc, const CSettingCommand& command) {
  doc.WriteField(command.field, command.maximum);
}

void InnClear(CSaveData& doc, const CSettingCommand&) {
  doc.WriteByte(kInnLevel.offset, static_cast<unsigned char>(kInnLevel.minimum));
}

void InnMax(CSaveData& doc, const CSettingCommand&) {
  doc.WriteByte(kInnLevel.offset, static_cast<unsigned char>(kInnLevel.maximum));
}

// The reference to an array of fixed length makes a tick list of another size a compile error.
// With ticked[2] and ticked[3] both set, the money field first gets its minimum and then its
// maximum, which stays.
void RunTickedCommands(CSaveData& doc, const bool (&ticked)[kSettingCommandCount]) {
  for (size_t i = 0; i < kSettingCommandCount; ++i)
    if (ticked[i]) kSettingCommands[i].routine(doc, kSettingCommands[i]);
}
