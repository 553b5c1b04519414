/*
 * Keeps the status rows in one constant table whose entries carry both a field and the routines
 * that work on it. ShowValue and StoreValue are handed the row again together with the member's
 * base, so one pair of routines serves the whole table and needs no state. The job rows are
 * assembled by JobRow from the job table's names, while the skill rows are written out by hand. A
 * row's position is its index in the member's status values, so a reordering here changes what
 * those indexes mean.
 */
#include "character/StatusRows.h"

#include "character/JobTable.h"
#include "framework/NumberEntry.h"
#include "savedata/SaveData.h"
#include "savedata/SaveMap.h"

std::string ShowValue(const CSaveData& doc, uint32_t memberBase, const CStatusRow& row) {
  return std::to_string(doc.ReadField(row.field, memberBase));
}

// Compares nothing with the row's limits itself: value goes to WriteField as given, so a caller
// that needs the limits kept clamps before calling.
void StoreValue(CSaveData& doc, uint32_t memberBase, const CStatusRow& row, uint32_t value) {
  doc.WriteField(row.field, value, memberBase);
}

// The cast to unsigned makes a negative parse result a very large number, so it is caught by the
// maximum and not by the minimum. With limits 1 to 99, "150" becomes "99", "0" becomes "1" and
// "42" comes back unchanged.
std::string ShownAfterEdit(const CStatusRow& row, const std::string& typedText) {
  const uint32_t value = static_cast<uint32_t>(ParseEntry(typedText.c_str()));
  if (value > row.field.maximum) return std::to_string(row.field.maximum);
  if (value < row.field.minimum) return std::to_string(row.field.minimum);
  return typedText;
}

// Only the offset is compared; the width and limits of the field passed in play no part. The
// not-found result is one past the last row, so check it before using it as an index.
size_t StatusRowOf(const savemap::CField& field) {
  for (size_t row = 0; row < kStatusRowCount; ++row)
    if (kStatusRows[row].field.offset == field.offset) return row;
  return kStatusRowCount;
}

namespace mfield = savemap::member::field;

namespace {

// Level and experience rows carry the job's name from the job table: "Lv [せんし]".
constexpr char kLevelPrefix[] = "Lv [";
constexpr char kExperiencePrefix[] = "Ex [";

// Joins prefix, job name and bracket byte by byte, because the label is a fixed array. n counts
// bytes, not characters, and prefix, name, bracket and closing zero must together fit the label's
// 260 bytes.
constexpr CStatusRow JobRow(const char* prefix, uint32_t job, savemap::CField field) {
  CStatusRow row{};
  size_t n = 0;
  for (const char* c = prefix; *c != '\0'; ++c) row.label[n++] = *c;
  for (const char* c = JobName(job); *c != '\0'; ++c) row.label[n++] = *c;
  // No zero is written after the bracket: row{} has already zeroed the whole label, so the text
  // ends there.
  row.label[n] = ']';
  row.field = field;
  row.minMaxFlag = 1;
  row.show = ShowValue;
  row.store = StoreValue;
  return row;
}
constexpr CStatusRow Level(uint32_t job) { return JobRow(kLevelPrefix, job, mfield::JobLevel(job)); }
constexpr CStatusRow Experience(uint32_t job) {
  return JobRow(kExperiencePrefix, job, mfield::JobExperience(job));
}

}  // namespace

// label, field, min/max flag, show, store.
// Row 0: skill points not yet given to a skill line. Rows 1 to 26: level and experience
// of job id j in rows 2j + 1 and 2j + 2. Rows 27 to 52: the skill lines.
const CStatusRow kStatusRows[kStatusRowCount] = {
    {"スキルポイント", mfield::kFreeSkillPoints, 1, ShowValue, StoreValue},
    Level(0),
    Experience(0),
    Level(1),
    Experience(1),
    Level(2),
    Experience(2),
    Level(3),
    Experience(3),
    Level(4),
    Experience(4),
    Level(5),
    Experience(5),
    Level(6),
    Experience(6),
    Level(7),
    Experience(7),
    Level(8),
    Experience(8),
    Level(9),
    Experience(9),
    Level(10),
    Experience(10),
    Level(11),
    Experience(11),
    Level(12),
    Experience(12),
    {"剑スキル", mfield::SkillLine(0), 1, ShowValue, StoreValue},
    {"ヤリスキル", mfield::SkillLine(1), 1, ShowValue, StoreValue},
    {"短剑スキル", mfield::SkillLine(2), 1, ShowValue, StoreValue},
    {"杖スキル", mfield::SkillLine(3), 1, ShowValue, StoreValue},
    {"ムチスキル", mfield::SkillLine(4), 1, ShowValue, StoreValue},
    {"棍スキル", mfield::SkillLine(5), 1, ShowValue, StoreValue},
    {"ツメスキル", mfield::SkillLine(6), 1, ShowValue, StoreValue},
    {"扇スキル", mfield::SkillLine(7), 1, ShowValue, StoreValue},
    {"オノスキル", mfield::SkillLine(8), 1, ShowValue, StoreValue},
    {"ハンマー", mfield::SkillLine(9), 1, ShowValue, StoreValue},
    {"ブーメラン", mfield::SkillLine(10), 1, ShowValue, StoreValue},
    {"弓スキル", mfield::SkillLine(11), 1, ShowValue, StoreValue},
    {"盾スキル", mfield::SkillLine(12), 1, ShowValue, StoreValue},
    {"素手スキル", mfield::SkillLine(13), 1, ShowValue, StoreValue},
    {"ゆうかん", mfield::SkillLine(14), 1, ShowValue, StoreValue},
    {"しんこう心", mfield::SkillLine(15), 1, ShowValue, StoreValue},
    {"まほう", mfield::SkillLine(16), 1, ShowValue, StoreValue},
    {"きあい", mfield::SkillLine(17), 1, ShowValue, StoreValue},
    {"おたから", mfield::SkillLine(18), 1, ShowValue, StoreValue},
    {"きょくげい", mfield::SkillLine(19), 1, ShowValue, StoreValue},
    {"とうこん", mfield::SkillLine(20), 1, ShowValue, StoreValue},
    {"フォース", mfield::SkillLine(21), 1, ShowValue, StoreValue},
    {"はくあい", mfield::SkillLine(22), 1, ShowValue, StoreValue},
    {"さとり", mfield::SkillLine(23), 1, ShowValue, StoreValue},
    {"オーラ", mfield::SkillLine(24), 1, ShowValue, StoreValue},
    {"サバイバル", mfield::SkillLine(25), 1, ShowValue, StoreValue},
};
