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
  char name[32];    // zero-terminated, zero-padded
  const char* key;  // ASCII, for scripts: "warrior"; empty for row 0, which names no job
};

// Row 0 is "不明" (id 255): shown for a job byte that no other row holds, and never stored;
// the game's jobs follow.
constexpr size_t kJobRowCount = savemap::member::kJobCount + 1;
// In the header, so that tables built at compile time (the status rows' labels) name a
// job by this row rather than by typing its name again.
// One row per line, so that each table can be held against the game's list.
// clang-format off
inline constexpr CJobRecord kJobTable[kJobRowCount] = {
    {255, "不明", ""},
    {0, "しゅごてんし", "guardian-angel"},
    {1, "せんし", "warrior"},
    {2, "そうりょ", "priest"},
    {3, "まほうつかい", "mage"},
    {4, "ぶとうか", "martial-artist"},
    {5, "とうぞく", "thief"},
    {6, "たびげいにん", "entertainer"},
    {7, "バトルマスター", "battle-master"},
    {8, "まほうせんし", "magic-warrior"},
    {9, "パラディン", "paladin"},
    {10, "けんじゃ", "sage"},
    {11, "スーパースター", "superstar"},
    {12, "レンジャー", "ranger"},
};
// clang-format on

// The row of the job with that id, or null for an id no row holds.
constexpr const CJobRecord* JobWithId(uint32_t id) {
  for (const CJobRecord& job : kJobTable)
    if (job.id == id) return &job;
  return nullptr;
}

// Sex selector items: index 0 male, index 1 female.
extern const char* const kSexNames[2];
