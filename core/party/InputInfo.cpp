/*
 * Ties six party-wide values to their save fields through table rows; reading and storing depend
 * only on the row passed in, so another value needs a row and a larger kInputInfoCount, not new
 * code.
 */
#include "party/InputInfo.h"

#include "framework/NumberEntry.h"
#include "savedata/SaveData.h"
#include "savedata/SaveMap.h"

// The alchemy maximum here is the game's own, higher than what "炼金回数Max" writes.
const CInputInfoRecord kInputInfoTable[kInputInfoCount] = {
    {savemap::field::kMoney, "お金", "G", "money"},
    {savemap::field::kBank, "銀行", "G", "bank"},
    {savemap::field::kBattles, "戦闘回数", "回", "battles"},
    {savemap::field::kQuests, "クエスト", "回", "quests"},
    {savemap::field::kAlchemyCount, "炼金回数", "回", "alchemy"},
    {savemap::field::kInnLevel, "リッカ宿屋", "Level", "inn"},
};

uint32_t ReadInputValue(const CSaveData& doc, const CInputInfoRecord& record) {
  return doc.ReadField(record.field);
}

void StoreInputValue(CSaveData& doc, const CInputInfoRecord& record, const char* typedText) {
  const savemap::CField& field = record.field;
  // Clamping comes before the write, so typed text cannot put the field outside its range.
  doc.WriteField(field, ClampEntry(typedText, field.minimum, field.maximum));
}
