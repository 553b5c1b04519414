/*
 * Counts an area's entries, or sums bytes times mask bits over its runs: 3 bytes under 0x7F add
 * 21.
 */
#include "bulk/FlagAreas.h"

#include <bitset>

uint32_t CFlagArea::Count() const {
  if (IsEntryArea()) return entryCount;
  uint32_t count = 0;
  for (size_t i = 0; i < runCount; ++i)
    count += (runs[i].last - runs[i].first + 1) * static_cast<uint32_t>(std::bitset<8>(runs[i].mask).count());
  return count;
}
