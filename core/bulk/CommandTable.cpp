#include "bulk/CommandTable.h"

#include "bulk/CollectionRoutines.h"
#include "savedata/SaveData.h"
#include "savedata/SaveMap.h"

using savemap::field::kAlchemyCount;
using savemap::field::kBank;
using savemap::field::kDestinations;
using savemap::field::kMoney;
using savemap::field::kTimeCounter;

// Each row's minimum and maximum are what its clear and Max write, which need not be the
// field's own limits. Rows whose routine works on regions of its own carry an empty field,
// minimum 0 and maximum 99999999, which those routines never read.
const CSettingCommand kSettingCommands[kSettingCommandCount] = {
    {"時間クリア", kTimeCounter, 0, 4294967295u, WriteMin},
    {"時間Max", kTimeCounter, 0, 2147483647u, WriteMax},
    {"お金クリア", kMoney, 0, 9999999, WriteMin},
    {"お金Max", kMoney, 0, 9999999, WriteMax},
    {"銀行クリア", kBank, 0, 99999999, WriteMin},
    {"銀行Max", kBank, 0, 99999999, WriteMax},
    {"炼金回数クリア", kAlchemyCount, 0, 99999, WriteMin},
    {"炼金回数Max", kAlchemyCount, 0, 99999, WriteMax},
    {"行き先クリア", kDestinations, 0, 262143, WriteMin},
    {"行き先Max", kDestinations, 0, 262143, WriteMax},
    {"リッカ宿屋クリア", {}, 0, 99999999, InnClear},
    {"リッカ宿屋Max", {}, 0, 99999999, InnMax},
    {"アイテムクリア", {}, 0, 99999999, BagClearItem},
    {"アイテムMax", {}, 0, 99999999, BagMaxItem},
    {"武器クリア", {}, 0, 99999999, BagClearWeapon},
    {"武器Max", {}, 0, 99999999, BagMaxWeapon},
    {"盾クリア", {}, 0, 99999999, BagClearShield},
    {"盾Max", {}, 0, 99999999, BagMaxShield},
    {"兜クリア", {}, 0, 99999999, BagClearHead},
    {"兜Max", {}, 0, 99999999, BagMaxHead},
    {"铠クリア", {}, 0, 99999999, BagClearClothes},
    {"铠Max", {}, 0, 99999999, BagMaxClothes},
    {"手袋クリア", {}, 0, 99999999, BagClearHand},
    {"手袋Max", {}, 0, 99999999, BagMaxHand},
    {"ズボンクリア", {}, 0, 99999999, BagClearPants},
    {"ズボンMax", {}, 0, 99999999, BagMaxPants},
    {"靴クリア", {}, 0, 99999999, BagClearShoes},
    {"靴Max", {}, 0, 99999999, BagMaxShoes},
    {"アクセサリクリア", {}, 0, 99999999, BagClearAccessory},
    {"アクセサリMax", {}, 0, 99999999, BagMaxAccessory},
    {"図鑑クリア", {}, 0, 99999999, EncyclopediaClear},
    {"図鑑Max", {}, 0, 99999999, EncyclopediaMax},
    {"称号クリア", {}, 0, 99999999, TitleClear},
    {"称号Max", {}, 0, 99999999, TitleMax},
    {"カタログクリア", {}, 0, 99999999, CatalogClear},
    {"カタログMax", {}, 0, 99999999, CatalogMax},
    {"收集アイテムクリア", {}, 0, 99999999, CollectionClear},
    {"收集アイテムMax", {}, 0, 99999999, CollectionMax},
    {"炼金クリア", {}, 0, 99999999, AlchemyClear},
    {"炼金Max", {}, 0, 99999999, AlchemyMax},
};

void WriteMin(CSaveData& doc, const CSettingCommand& command) {
  doc.WriteField(command.field, command.minimum);
}

void WriteMax(CSaveData& doc, const CSettingCommand& command) {
  doc.WriteField(command.field, command.maximum);
}

void InnClear(CSaveData& doc, const CSettingCommand&) {
  doc.WriteByte(savemap::field::kInnLevel.offset,
                static_cast<unsigned char>(savemap::field::kInnLevel.minimum));
}

void InnMax(CSaveData& doc, const CSettingCommand&) {
  doc.WriteByte(savemap::field::kInnLevel.offset,
                static_cast<unsigned char>(savemap::field::kInnLevel.maximum));
}

void RunTickedCommands(CSaveData& doc, const bool (&ticked)[kSettingCommandCount]) {
  for (size_t i = 0; i < kSettingCommandCount; ++i)
    if (ticked[i]) kSettingCommands[i].routine(doc, kSettingCommands[i]);
}
