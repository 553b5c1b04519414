#include "party/InputInfo.h"

#include "framework/NumberEntry.h"
#include "savedata/SaveData.h"
#include "savedata/SaveMap.h"

// The alchemy maximum here is the game's own, higher than what "炼金回数Max" writes; the
// bank holds one digit more than the purse.
const CInputInfoRecord kInputInfoTable[kInputInfoCount] = {
    {savemap::kMoney, 4, 0, 9999999, "お金", "G"},
    {savemap::kBank, 4, 0, 99999999, "銀行", "G"},
    {savemap::kBattles, 3, 0, 16777215, "戦闘回数", "回"},
    {savemap::kQuests, 1, 0, 255, "クエスト", "回"},
    {savemap::kAlchemyCount, 3, 0, 129222, "炼金回数", "回"},
    {savemap::kInnLevel, 1, savemap::kInnLevelLowest, savemap::kInnLevelHighest, "リッカ宿屋", "Level"},
};

void StoreInputValue(CSaveData& doc, const CInputInfoRecord& record, const char* typedText) {
  doc.WriteValue(record.offset, record.width, ClampEntry(typedText, record.minimum, record.maximum));
}
