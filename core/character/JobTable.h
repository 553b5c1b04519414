// The job table of the job selector and the two items of the sex selector. The list
// index of the job selector is the table index; a job's id is the byte stored as the
// member's current job and, for ids 0 to 12, the index of its per-job level and
// experience fields.
#pragma once

#include <cstddef>
#include <cstdint>

#include "savedata/SaveMap.h"

struct CJobRecord {
  uint32_t id;
  char name[32];  // zero-terminated, zero-padded
};

// Row 0 is "不明" (id 255): shown for a job byte that no other row holds, and never stored;
// the game's jobs follow.
constexpr size_t kJobRowCount = savemap::member::kJobCount + 1;
extern const CJobRecord kJobTable[kJobRowCount];

// Sex selector items: index 0 male, index 1 female.
extern const char* const kSexNames[2];
