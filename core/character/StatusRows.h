// The rows of the member status list: free skill points, level and experience of each of
// the 13 jobs, and the points of the 26 skill lines. Each row names its field (offset from
// the member base, width, and the limits that typed values are clamped to, and the routines
// that show and store it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "savedata/SaveMap.h"

class CSaveData;

struct CStatusRow;
using StatusShowRoutine = std::string (*)(const CSaveData& doc, uint32_t memberBase, const CStatusRow& row);
using StatusStoreRoutine = void (*)(CSaveData& doc, uint32_t memberBase, const CStatusRow& row,
                                    uint32_t value);

struct CStatusRow {
  char label[260];         // zero-terminated
  savemap::CField field;   // from the member base, with the limits typed values clamp to
  int32_t minMaxFlag;      // not 0: the row takes part in "最弱" and "最強"
  StatusShowRoutine show;  // may be null
  StatusStoreRoutine store;
};

// The row's field as plain unsigned decimal text ("0" for a field outside the file).
std::string ShowValue(const CSaveData& doc, uint32_t memberBase, const CStatusRow& row);
// Writes value into the row's field; a field outside the file is left alone.
void StoreValue(CSaveData& doc, uint32_t memberBase, const CStatusRow& row, uint32_t value);

// What a row shows once an edit of typedText ends: the row's maximum or minimum in
// decimal when the typed number lies beyond it, else the text exactly as typed ("42x"
// stays; storing reads it the same way again).
std::string ShownAfterEdit(const CStatusRow& row, const std::string& typedText);

constexpr size_t kStatusRowCount = 53;
// List item i shows row i.
extern const CStatusRow kStatusRows[kStatusRowCount];

// The row that shows a member field (by its offset from the member base), or
// kStatusRowCount for a field no row shows: callers find a job's level or a skill line by
// its field, never by counting rows.
size_t StatusRowOf(const savemap::CField& field);
