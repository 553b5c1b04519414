/*
 * Expands inclusive id runs in order; the 32-bit counter lets one end at 65535.
 */
#include "bulk/BagIdLists.h"

std::vector<uint16_t> ExpandIds(const CIdList& list) {
  std::vector<uint16_t> ids;
  for (const CIdRun& run : list)
    for (uint32_t id = run.first; id <= run.last; ++id) ids.push_back(static_cast<uint16_t>(id));
  return ids;
}
