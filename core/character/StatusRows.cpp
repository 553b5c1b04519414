/*
 * Builds the status list's rows at compile time and holds the routines that show, store and find
 * them. Each row carries its field and two function pointers, so callers work through the row
 * without knowing which value it holds.
 */
#include "character/StatusRows.h"

#include "character/JobTable.h"
#include "framework/NumberEntry.h"
#include "savedata/SaveData.h"
#include "savedata/SaveMap.h"

std::string ShowValue(const CSaveData& doc, uint32_t memberBase, const CStatusRow& row) {
  return std::to_string(doc.ReadField(row.field, memberBase));
}

void StoreValue(CSaveData& doc, uint32_t memberBase, const CStatusRow& row, uint32_t value) {
  doc.WriteField(row.field, value, memberBase);
}

std::string ShownAfterEdit(const CStatusRow& row, const std::string& typedText) {
  // A negative result would wrap to a large unsigned number, so with a maximum of 99, -5 is shown
  // as 99.
  const uint32_t value = static_cast<uint32_t>(ParseEntry(typedText.c_str()));
  if (value > row.field.maximum) return std::to_string(row.field.maximum);
  if (value < row.field.minimum) return std::to_string(row.field.minimum);
  return typedText;
}

// Only the offset is compared; width and limits play no part.
size_t StatusRowOf(const savemap::CField& field) {
  for (size_t row = 0; row < kStatusRowCount; ++row)
    if (kStatusRows[row].field.offset == field.offset) return row;
  return kStatusRowCount;
}

namespace mfield = savemap::member::field;

namespace {

constexpr char kFreeSkillPointsLabel[] = "スキルポイント";
// Level and experience rows carry the job's name from the job table: "Lv [せんし]".
constexpr char kLevelPrefix[] = "Lv [";
constexpr char kExperiencePrefix[] = "Ex [";
constexpr char kJobSuffix[] = "]";

// Every row takes part in "最弱" and "最強" and is shown and stored as a plain number.
constexpr CStatusRow Row(savemap::CField field, const char* first, const char* second = "",
                         const char* third = "") {
  // Zeroing the row also terminates the label, as the loop below copies no zero byte.
  CStatusRow row{};
  size_t n = 0;
  for (const char* part : {first, second, third})
    for (const char* c = part; *c != '\0'; ++c) row.label[n++] = *c;
  row.field = field;
  row.minMaxFlag = 1;
  row.show = ShowValue;
  row.store = StoreValue;
  return row;
}

constexpr std::array<CStatusRow, kStatusRowCount> BuildRows() {
  std::array<CStatusRow, kStatusRowCount> rows{};
  size_t n = 0;
  rows[n++] = Row(mfield::kFreeSkillPoints, kFreeSkillPointsLabel);
  for (uint32_t job = 0; job < savemap::member::kJobCount; ++job) {
    // A job id without a row would give null here, which cannot be dereferenced in a constant
    // expression, so the build fails.
    const char* name = JobWithId(job)->name;
    // Level comes before experience: job 1 fills rows 3 and 4.
    rows[n++] = Row(mfield::JobLevel(job), kLevelPrefix, name, kJobSuffix);
    rows[n++] = Row(mfield::JobExperience(job), kExperiencePrefix, name, kJobSuffix);
  }
  // The 13 jobs end at row 26, so the skill lines fill rows 27 to 52.
  for (uint32_t line = 0; line < savemap::member::kSkillLineCount; ++line)
    rows[n++] = Row(mfield::SkillLine(line), kSkillLineTable[line].label);
  return rows;
}

}  // namespace

constexpr std::array<CStatusRow, kStatusRowCount> kStatusRows = BuildRows();
