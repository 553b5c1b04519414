// The rows of the member status list: free skill points, level and experience of each of
// the 13 jobs, and the points of the 26 skill lines. Each row names its field (offset from
// the member base, width, and the limits that typed values are clamped to, and the routines
// that show and store it.
#pragma once

#include <array>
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

// The 26 skill lines, in the order of their points in the member record (line i at member
// offset 247 + i): the ASCII name a script uses and the label of the line's status row.
struct CSkillLine {
  const char* name;   // "sword"
  const char* label;  // "剑スキル"
};
// One row per line, so that the table can be held against the game's list.
// clang-format off
inline constexpr CSkillLine kSkillLineTable[savemap::member::kSkillLineCount] = {
    {"sword", "剑スキル"},
    {"spear", "ヤリスキル"},
    {"dagger", "短剑スキル"},
    {"wand", "杖スキル"},
    {"whip", "ムチスキル"},
    {"staff", "棍スキル"},
    {"claw", "ツメスキル"},
    {"fan", "扇スキル"},
    {"axe", "オノスキル"},
    {"hammer", "ハンマー"},
    {"boomerang", "ブーメラン"},
    {"bow", "弓スキル"},
    {"shield", "盾スキル"},
    {"bare-hands", "素手スキル"},
    {"courage", "ゆうかん"},
    {"faith", "しんこう心"},
    {"magic", "まほう"},
    {"fighting-spirit", "きあい"},
    {"treasure", "おたから"},
    {"stunts", "きょくげい"},
    {"fighting-soul", "とうこん"},
    {"force", "フォース"},
    {"benevolence", "はくあい"},
    {"enlightenment", "さとり"},
    {"aura", "オーラ"},
    {"survival", "サバイバル"},
};
// clang-format on

constexpr size_t kStatusRowCount = 53;
// List item i shows row i: the free skill points, then the level and experience of each job
// of the job table (job id j in rows 2j + 1 and 2j + 2), then the skill lines in their order.
extern const std::array<CStatusRow, kStatusRowCount> kStatusRows;

// The row that shows a member field (by its offset from the member base), or
// kStatusRowCount for a field no row shows: callers find a job's level or a skill line by
// its field, never by counting rows.
size_t StatusRowOf(const savemap::CField& field);
