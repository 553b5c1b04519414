/*
 * Lists the party values with their fields, labels and units, and reads or stores one through its
 * record, so the range applied to typed text comes from the field itself.
 */
#include "party/InputInfo.h"

#include "framework/NumberEntry.h"
#include "savedata/SaveData.h"
#include "savedata/SaveMap.h"

// The alchemy maximum here is the game's own, higher than what "炼金回数Max" writes.
const CInputInfoRecord kInputInfoTable[kInputInfoCount] = {
    {savemap::field::kMoney, "お金", "G"},
    {savemap::field::kBank, "銀行", "G"},
    {savemap::field::kBattles, "戦闘回数", "回"},
    {savemap::field::kQuests, "クエスト", "回"},
    {savemap::field::kAlchemyCount, "炼金回数", "回"},
    {savemap::field::kInnLevel, "リッカ宿屋", "Level"},
};

uint32_t ReadInputValue(const CSaveData& doc, const CInputInfoRecord& record) {
  return doc.ReadField(record.field);
}

void StoreInputValue(CSaveData& doc, const CInputInfoRecord& record, const char* typedText) {
  const savemap::CField& field = record.field;
  // Text without digits parses as 0 and so stores the field's minimum.
  doc.WriteField(field, ClampEntry(typedText, field.minimum, field.maximum));
}
