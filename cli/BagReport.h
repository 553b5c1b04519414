// What "bag" prints: every slot of one bag or of all nine, with the slot number from 0,
// the id, the item's name where the bag's catalogue names it, and the count.
#pragma once

#include <string>

class CSaveData;
struct CBagRecord;

// bag null: every bag, each under its name.
std::string BagText(const CSaveData& doc, const CBagRecord* bag);
// One bag: {"slots":[...]}; every bag: {"bags":[{"bag":"item","slots":[...]}, ...]}.
std::string BagJson(const CSaveData& doc, const CBagRecord* bag);
