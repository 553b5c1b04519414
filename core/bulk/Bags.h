// The nine bags of the save area, each an array of 16-bit item ids and an array of counts
// in the same slot order: the item bag and one bag per equipment slot. What the fill and
// clear commands work on whole, and what a single slot edit changes one slot of. Each bag is
// one record; its two settings rows ("<label>クリア" and "<label>Max", named "<name>-clear"
// and "<name>-max") are made from it (bulk/CommandTable.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "bulk/BagIdLists.h"
#include "character/MemberModel.h"
#include "savedata/SaveMap.h"

class CSaveData;

struct CBagRecord {
  const char* name;         // ASCII: "item", or the name of the equipment slot ("weapon", "body", ...)
  const char* label;        // the window's word for the bag and its slot: "アイテム", "武器", "铠"
  const char* earlierName;  // what earlier releases called the bag in command names ("armour"), or ""
  uint32_t idArray;
  uint32_t countArray;
  uint32_t slots;
  // What the bag's Max fills it with, from slot 0 on: the item bag's own list; an equipment
  // bag takes its slot's catalogue (without the empty row) and has no list here.
  CIdList ownList;
  MemberPart part;  // the equipment slot whose catalogue names its items; kName for the item bag

  constexpr bool IsEquipment() const { return part != MemberPart::kName; }
};

constexpr size_t kBagCount = 9;
// The item bag first, then the equipment bags; the settings list shows their rows in this
// order.
// clang-format off
inline constexpr CBagRecord kBags[kBagCount] = {
    {"item", "アイテム", "items", savemap::kItemBagIds, savemap::kItemBagCounts, savemap::kItemBagSlots, kItemBagList, MemberPart::kName},
    {"weapon", "武器", "weapons", savemap::kWeaponBagIds, savemap::kWeaponBagCounts, savemap::kWeaponBagSlots, {}, MemberPart::kWeapon},
    {"shield", "盾", "shields", savemap::kShieldBagIds, savemap::kShieldBagCounts, savemap::kShieldBagSlots, {}, MemberPart::kShield},
    {"head", "兜", "", savemap::kHeadBagIds, savemap::kHeadBagCounts, savemap::kHeadBagSlots, {}, MemberPart::kHead},
    {"body", "铠", "armour", savemap::kClothesBagIds, savemap::kClothesBagCounts, savemap::kClothesBagSlots, {}, MemberPart::kClothes},
    {"arms", "手袋", "", savemap::kHandBagIds, savemap::kHandBagCounts, savemap::kHandBagSlots, {}, MemberPart::kHand},
    {"legs", "ズボン", "", savemap::kPantsBagIds, savemap::kPantsBagCounts, savemap::kPantsBagSlots, {}, MemberPart::kPants},
    {"feet", "靴", "", savemap::kShoesBagIds, savemap::kShoesBagCounts, savemap::kShoesBagSlots, {}, MemberPart::kShoes},
    {"accessory", "アクセサリ", "accessories", savemap::kAccessoryBagIds, savemap::kAccessoryBagCounts, savemap::kAccessoryBagSlots, {}, MemberPart::kAccessory},
};
// clang-format on

// The bag of that name, or null.
const CBagRecord* FindBag(const char* name);
// Its row of kBags.
inline size_t BagRow(const CBagRecord& bag) { return static_cast<size_t>(&bag - kBags); }

// The ids the bag's Max writes, from slot 0 on (made once per bag).
const std::vector<uint16_t>& FillIds(const CBagRecord& bag);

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

// Every slot id 65535, every count 0.
void ClearBag(CSaveData& doc, const CBagRecord& bag);
// Clear, then the bag's fill ids from slot 0 on, 99 of each; the slots behind them stay empty.
void FillBag(CSaveData& doc, const CBagRecord& bag);
