// The item ids that the bag fill commands ("アイテムMax", "武器Max", ...) put into the
// nine bags, in slot order. Each list is a table of runs of consecutive ids, ascending.
// The eight equipment lists are the ids of the equipment catalogues for the same slot,
// in the same order, without the catalogues' "nothing equipped" row; the item bag's list
// exists only here.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

struct CIdRun {
  uint16_t first;  // every id from first to last, both included
  uint16_t last;
};

struct CIdList {
  const CIdRun* runs;
  size_t runCount;

  const CIdRun* begin() const { return runs; }
  const CIdRun* end() const { return runs + runCount; }
};

namespace bagids {
extern const CIdList kItem;       // 146 ids
extern const CIdList kWeapon;     // 268 ids
extern const CIdList kShield;     // 45 ids
extern const CIdList kClothes;    // 183 ids, body armour
extern const CIdList kPants;      // 85 ids, leg wear
extern const CIdList kHead;       // 132 ids, head gear
extern const CIdList kHand;       // 78 ids, arm gear
extern const CIdList kShoes;      // 101 ids, foot wear
extern const CIdList kAccessory;  // 52 ids
}  // namespace bagids

// Number of ids in the list.
size_t IdCount(const CIdList& list);
// The ids one by one, in slot order.
std::vector<uint16_t> ExpandIds(const CIdList& list);
