/*
 * Binds each settings row to a routine and runs the ticked ones through that pointer, handing
 * every routine its own row. The first ten rows share WriteMin and WriteMax, which take the field
 * and the number to write from the row, so a new simple setting needs only table lines. The other
 * rows are built by OwnRegions, because their routines know their own places in the save data. The
 * routines keep no state, so the outcome depends on the document and the order of the table alone.
 */
#include "bulk/CommandTable.h"

#include "bulk/CollectionRoutines.h"
#include "savedata/SaveData.h"
#include "savedata/SaveMap.h"

using savemap::field::kAlchemyCount;
using savemap::field::kBank;
using savemap::field::kDestinations;
using savemap::field::kMoney;
using savemap::field::kTimeCounter;

namespace {

// Rows whose routine works on regions of its own carry an empty field, minimum 0 and
// maximum 99999999, which those routines never read.
constexpr savemap::CField kNoField{};
constexpr uint32_t kUnreadMinimum = 0;
constexpr uint32_t kUnreadMaximum = 99999999;

// N is deduced from the literal and counts its terminating zero, so the copied label is terminated
// too; "靴Max" is six UTF-8 bytes and gives N = 7. The copy has no bound of its own, so N must stay
// within the 260 bytes of the label.
template <size_t N>
constexpr CSettingCommand OwnRegions(const char (&label)[N], SettingRoutine routine) {
  // Value initialisation zeroes the whole record, so the label bytes behind the text are zero.
  CSettingCommand command{};
  for (size_t i = 0; i < N; ++i) command.label[i] = label[i];
  command.field = kNoField;
  command.minimum = kUnreadMinimum;
  command.maximum = kUnreadMaximum;
  command.routine = routine;
  return command;
}

// What "時間Max" writes: the largest signed 32-bit count, below the field's own limit.
constexpr uint32_t kTimeMax = 2147483647u;
// What "炼金回数Max" writes, below the game's own limit that the party panel keeps to.
constexpr uint32_t kAlchemyCountMax = 99999;

}  // namespace

// Each row's minimum and maximum are what its clear and Max write, which need not be the
// field's own limits.
const CSettingCommand kSettingCommands[kSettingCommandCount] = {
    {"時間クリア", kTimeCounter, kTimeCounter.minimum, kTimeCounter.maximum, WriteMin},
    {"時間Max", kTimeCounter, kTimeCounter.minimum, kTimeMax, WriteMax},
    {"お金クリア", kMoney, kMoney.minimum, kMoney.maximum, WriteMin},
    {"お金Max", kMoney, kMoney.minimum, kMoney.maximum, WriteMax},
    {"銀行クリア", kBank, kBank.minimum, kBank.maximum, WriteMin},
    {"銀行Max", kBank, kBank.minimum, kBank.maximum, WriteMax},
    {"炼金回数クリア", kAlchemyCount, kAlchemyCount.minimum, kAlchemyCountMax, WriteMin},
    {"炼金回数Max", kAlchemyCount, kAlchemyCount.minimum, kAlchemyCountMax, WriteMax},
    {"行き先クリア", kDestinations, kDestinations.minimum, kDestinations.maximum, WriteMin},
    {"行き先Max", kDestinations, kDestinations.minimum, kDestinations.maximum, WriteMax},
    OwnRegions("リッカ宿屋クリア", InnClear),
    OwnRegions("リッカ宿屋Max", InnMax),
    OwnRegions("アイテムクリア", BagClearItem),
    OwnRegions("アイテムMax", BagMaxItem),
    OwnRegions("武器クリア", BagClearWeapon),
    OwnRegions("武器Max", BagMaxWeapon),
    OwnRegions("盾クリア", BagClearShield),
    OwnRegions("盾Max", BagMaxShield),
    OwnRegions("兜クリア", BagClearHead),
    OwnRegions("兜Max", BagMaxHead),
    OwnRegions("铠クリア", BagClearClothes),
    OwnRegions("铠Max", BagMaxClothes),
    OwnRegions("手袋クリア", BagClearHand),
    OwnRegions("手袋Max", BagMaxHand),
    OwnRegions("ズボンクリア", BagClearPants),
    OwnRegions("ズボンMax", BagMaxPants),
    OwnRegions("靴クリア", BagClearShoes),
    OwnRegions("靴Max", BagMaxShoes),
    OwnRegions("アクセサリクリア", BagClearAccessory),
    OwnRegions("アクセサリMax", BagMaxAccessory),
    OwnRegions("図鑑クリア", EncyclopediaClear),
    OwnRegions("図鑑Max", EncyclopediaMax),
    OwnRegions("称号クリア", TitleClear),
    OwnRegions("称号Max", TitleMax),
    OwnRegions("カタログクリア", CatalogClear),
    OwnRegions("カタログMax", CatalogMax),
    OwnRegions("收集アイテムクリア", CollectionClear),
    OwnRegions("收集アイテムMax", CollectionMax),
    OwnRegions("炼金クリア", AlchemyClear),
    OwnRegions("炼金Max", AlchemyMax),
};

// The limits come from the row and not from the field, so a row can write less than the field
// permits: "炼金回数Max" writes 99999.
void WriteMin(CSaveData& doc, const CSettingCommand& command) {
  doc.WriteField(command.field, command.minimum);
}

void WriteMax(CSaveData& doc, const CSettingCommand& command) {
  doc.WriteField(command.field, command.maximum);
}

// Takes offset and value straight from kInnLevel, which is why its row can carry an empty field.
// The cast narrows the limit to the single byte stored.
void InnClear(CSaveData& doc, const CSettingCommand&) {
  doc.WriteByte(savemap::field::kInnLevel.offset,
                static_cast<unsigned char>(savemap::field::kInnLevel.minimum));
}

void InnMax(CSaveData& doc, const CSettingCommand&) {
  doc.WriteByte(savemap::field::kInnLevel.offset,
                static_cast<unsigned char>(savemap::field::kInnLevel.maximum));
}

// The reference to an array of fixed length makes a tick list of another size a compile error.
// With ticked[2] and ticked[3] both set, the money field first gets its minimum and then its
// maximum, which stays.
void RunTickedCommands(CSaveData& doc, const bool (&ticked)[kSettingCommandCount]) {
  for (size_t i = 0; i < kSettingCommandCount; ++i)
    if (ticked[i]) kSettingCommands[i].routine(doc, kSettingCommands[i]);
}
