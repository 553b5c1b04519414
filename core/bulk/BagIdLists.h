// The item ids that the bag fill commands ("アイテムMax", "武器Max", ...) put into the
// nine bags, in slot order. The eight equipment lists are the equipment catalogues for the
// same slot, in the same order, without the catalogues' "nothing equipped" row; the item
// bag's list is a table of runs of consecutive ids, ascending, that exists only here.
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

// The ids one by one, in slot order.
std::vector<uint16_t> ExpandIds(const CIdList& list);

// What each bag's Max writes, from slot 0 on.
using BagIds = std::vector<uint16_t> (*)();

namespace bagids {
extern const CIdList kItem;         // 146 ids
std::vector<uint16_t> Item();       // kItem expanded
std::vector<uint16_t> Weapon();     // 268 ids
std::vector<uint16_t> Shield();     // 45 ids
std::vector<uint16_t> Clothes();    // 183 ids, body armour
std::vector<uint16_t> Pants();      // 85 ids, leg wear
std::vector<uint16_t> Head();       // 132 ids, head gear
std::vector<uint16_t> Hand();       // 78 ids, arm gear
std::vector<uint16_t> Shoes();      // 101 ids, foot wear
std::vector<uint16_t> Accessory();  // 52 ids
}  // namespace bagids
