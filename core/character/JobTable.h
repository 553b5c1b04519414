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
// In the header, so that tables built at compile time (the status rows' labels) name a
// job by this row rather than by typing its name again.
// One row per line, so that each table can be held against the game's list.
// clang-format off
inline constexpr CJobRecord kJobTable[kJobRowCount] = {
    {255, "不明"},
    {0, "しゅごてんし"},
    {1, "せんし"},
    {2, "そうりょ"},
    {3, "まほうつかい"},
    {4, "ぶとうか"},
    {5, "とうぞく"},
    {6, "たびげいにん"},
    {7, "バトルマスター"},
    {8, "まほうせんし"},
    {9, "パラディン"},
    {10, "けんじゃ"},
    {11, "スーパースター"},
    {12, "レンジャー"},
};
// clang-format on

// The name of the job with that id, or null for an id no row holds.
constexpr const char* JobName(uint32_t id) {
  for (const CJobRecord& job : kJobTable)
    if (job.id == id) return job.name;
  return nullptr;
}

// Sex selector items: index 0 male, index 1 female.
extern const char* const kSexNames[2];
