/*
 * Describes each bag by a row of kBags and reads, writes and checks single slots through that row.
 * A slot's id and count lie in two separate arrays joined only by the slot number, so both must be
 * addressed with the same one. The slot functions check neither the slot number nor the id;
 * callers keep the slot below bag.slots and ask BagTakes about an id.
 */
#include "bulk/Bags.h"

#include <algorithm>
#include <cstring>

#include "savedata/SaveData.h"
#include "savedata/SaveMap.h"

using namespace savemap;

// The rows are the settings rows' order of the bags (items, weapons, shields, head, body,
// arms, legs, feet, accessories), the clear row of bag k being 12 + 2k.
const CBagRecord kBags[kBagCount] = {
    {"item", kItemBagIds, kItemBagCounts, kItemBagSlots, bagids::Item, MemberPart::kName, 12},
    {"weapon", kWeaponBagIds, kWeaponBagCounts, kWeaponBagSlots, bagids::Weapon, MemberPart::kWeapon, 14},
    {"shield", kShieldBagIds, kShieldBagCounts, kShieldBagSlots, bagids::Shield, MemberPart::kShield, 16},
    {"head", kHeadBagIds, kHeadBagCounts, kHeadBagSlots, bagids::Head, MemberPart::kHead, 18},
    {"body", kClothesBagIds, kClothesBagCounts, kClothesBagSlots, bagids::Clothes, MemberPart::kClothes, 20},
    {"arms", kHandBagIds, kHandBagCounts, kHandBagSlots, bagids::Hand, MemberPart::kHand, 22},
    {"legs", kPantsBagIds, kPantsBagCounts, kPantsBagSlots, bagids::Pants, MemberPart::kPants, 24},
    {"feet", kShoesBagIds, kShoesBagCounts, kShoesBagSlots, bagids::Shoes, MemberPart::kShoes, 26},
    {"accessory", kAccessoryBagIds, kAccessoryBagCounts, kAccessoryBagSlots, bagids::Accessory,
     MemberPart::kAccessory, 28},
};

const CBagRecord* FindBag(const char* name) {
  for (const CBagRecord& bag : kBags)
    if (std::strcmp(bag.name, name) == 0) return &bag;
  return nullptr;
}

// Slot 3 has its id at idArray + 3 * kItemIdWidth and its count at countArray + 3, since counts
// take one byte each.
CBagSlot ReadBagSlot(const CSaveData& doc, const CBagRecord& bag, uint32_t slot) {
  return {static_cast<uint16_t>(doc.ReadValue(bag.idArray + kItemIdWidth * slot, kItemIdWidth)),
          doc.ReadByte(bag.countArray + slot)};
}

void StoreBagSlot(CSaveData& doc, const CBagRecord& bag, uint32_t slot, CBagSlot value) {
  doc.WriteValue(bag.idArray + kItemIdWidth * slot, kItemIdWidth, value.id);
  doc.WriteByte(bag.countArray + slot, value.count);
}

bool BagTakes(const CBagRecord& bag, uint16_t id) {
  // The fill function itself marks the item bag, whose runs can be tested without expanding them.
  // An id in a gap is refused: 22040 fails, 22041 passes.
  if (bag.ids == bagids::Item) {
    for (const CIdRun& run : bagids::kItem)
      if (id >= run.first && id <= run.last) return true;
    return false;
  }
  // An equipment bag's list is rebuilt from its catalogue on each call, which matters when many
  // ids are checked in a loop.
  const std::vector<uint16_t> ids = bag.ids();
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}
