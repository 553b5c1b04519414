// The item ids that the item bag's fill command ("アイテムMax") puts into the bag, in slot
// order: a table of runs of consecutive ids, ascending, that exists only here. The equipment
// bags fill from their slot's catalogue instead (bulk/Bags.h).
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

  constexpr const CIdRun* begin() const { return runs; }
  constexpr const CIdRun* end() const { return runs + runCount; }
};

// The ids one by one, in slot order.
std::vector<uint16_t> ExpandIds(const CIdList& list);

// Item bag, 146 ids.
inline constexpr CIdRun kItemBagRuns[] = {
    {22000, 22039}, {22041, 22041}, {22045, 22053}, {22070, 22126}, {22141, 22144}, {22256, 22290},
};
inline constexpr CIdList kItemBagList{kItemBagRuns, sizeof kItemBagRuns / sizeof kItemBagRuns[0]};
