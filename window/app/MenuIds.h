// The menu command identifiers, and the save area each open and copy command names.
// Free of Windows headers.
#pragma once

#include <optional>

#include "savedata/SaveData.h"

namespace menuid {
constexpr unsigned kOpenFirst = 5000;  // 5000 to 5005: open save area 1 to 5, suspend area
constexpr unsigned kOpenLast = 5005;
constexpr unsigned kCopyFirst = 5007;  // 5007 to 5012: copy onto the same areas
constexpr unsigned kCopyLast = 5012;
constexpr unsigned kSave = 5013;
constexpr unsigned kInfo = 5014;

static_assert(kOpenLast - kOpenFirst + 1 == CSaveData::kAreaCount, "one open command per area");
static_assert(kCopyLast - kCopyFirst + 1 == CSaveData::kAreaCount, "one copy command per area");

// Open command 5000 + k and copy command 5007 + k name area table entry k + 1; any other
// command names no area.
inline std::optional<SaveArea> AreaOfCommand(unsigned id) {
  if (id >= kOpenFirst && id <= kOpenLast) return static_cast<SaveArea>(id - kOpenFirst + 1);
  if (id >= kCopyFirst && id <= kCopyLast) return static_cast<SaveArea>(id - kCopyFirst + 1);
  return std::nullopt;
}
}  // namespace menuid
