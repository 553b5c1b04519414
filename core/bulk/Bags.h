// The nine bags of the save area, each an array of 16-bit item ids and an array of counts
// in the same slot order: the item bag and one bag per equipment slot. What the fill and
// clear commands work on whole, and what a single slot edit changes one slot of.
#pragma once

#include <cstddef>
#include <cstdint>

#include "bulk/BagIdLists.h"
#include "character/MemberModel.h"

class CSaveData;

struct CBagRecord {
  const char* name;  // ASCII: "item", or the name of the equipment slot ("weapon", "body", ...)
  uint32_t idArray;
  uint32_t countArray;
  uint32_t slots;
  BagIds ids;       // what the bag's Max fills it with, from slot 0 on
  MemberPart part;  // the equipment slot whose catalogue names its items; kName for the item bag
  size_t clearRow;  // of kSettingCommands: the bag's clear row, its Max row directly behind it

  bool IsEquipment() const { return part != MemberPart::kName; }
};

constexpr size_t kBagCount = 9;
// The item bag first, then the equipment bags in the order of the settings rows.
extern const CBagRecord kBags[kBagCount];

// The bag of that name, or null.
const CBagRecord* FindBag(const char* name);

struct CBagSlot {
  uint16_t id;  // savemap::kNoItem for an empty slot
  unsigned char count;
};
CBagSlot ReadBagSlot(const CSaveData& doc, const CBagRecord& bag, uint32_t slot);
// Writes one slot's id and count; no other slot moves.
void StoreBagSlot(CSaveData& doc, const CBagRecord& bag, uint32_t slot, CBagSlot value);
// Whether a slot edit may put the id into the bag: an id of the bag's fill list (for an
// equipment bag, its slot's catalogue without the empty row).
bool BagTakes(const CBagRecord& bag, uint16_t id);
