// The party-wide values that the party-value panel edits: money, bank deposit, battles,
// quests, alchemy count and inn level, each a field of the save area with its own range.
#pragma once

#include <cstddef>
#include <cstdint>

#include "framework/Info.h"
#include "savedata/SaveMap.h"

class CSaveData;

struct CInputInfoRecord {
  savemap::CField field;  // area offset, width and the range of values stored
  char listLabel[20];     // name in the list
  char unitLabel[20];     // unit beside the edit box
  const char* name;       // ASCII, for scripts: "money"
};

constexpr size_t kInputInfoCount = 6;
extern const CInputInfoRecord kInputInfoTable[kInputInfoCount];

// One entry of the value list, made from a table row whenever the list refills.
class CInputInfo : public CInfo {
 public:
  explicit CInputInfo(const CInputInfoRecord& r) : record(r) {}
  CInputInfoRecord record;
};

// Reads typedText as a number (ClampEntry: a negative entry gives the maximum, text without
// leading digits the minimum) and writes it into the record's field.
void StoreInputValue(CSaveData& doc, const CInputInfoRecord& record, const char* typedText);
// What the panel's edit box shows for the record: the field as stored.
uint32_t ReadInputValue(const CSaveData& doc, const CInputInfoRecord& record);
