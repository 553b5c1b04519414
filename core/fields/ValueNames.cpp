/*
 * Each lookup scans its table in row order and returns the first exact match; a job text that
 * matches no name is then read as a number by PlainNumber.
 */
#include "fields/ValueNames.h"

#include "bulk/CommandTable.h"
#include "character/JobTable.h"
#include "character/StatusRows.h"
#include "savedata/SaveMap.h"

const char* SettingCommandName(size_t row) { return kSettingCommands[row].name; }

int FindSettingCommand(const std::string& nameOrLabel) {
  for (size_t row = 0; row < kSettingCommandCount; ++row) {
    const CSettingCommand& command = kSettingCommands[row];
    // An empty earlierName means the row has none; without the guard, empty input would match such
    // a row.
    if (nameOrLabel == command.name || nameOrLabel == command.label ||
        (command.earlierName[0] != '\0' && nameOrLabel == command.earlierName))
      return static_cast<int>(row);
  }
  return -1;
}

long long PlainNumber(const std::string& text, long long limit) {
  // Twelve digits stay far below the long long range, so the loop cannot overflow; leading zeros
  // count toward the twelve.
  if (text.empty() || text.size() > 12) return -1;
  long long value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return -1;
    value = value * 10 + (c - '0');
  }
  return value <= limit ? value : -1;
}

int FindJobId(const std::string& text) {
  // Rows with ids from kJobCount up are skipped, matching the limit on decimal ids below.
  for (const CJobRecord& job : kJobTable)
    if (job.id < savemap::member::kJobCount && (text == job.key || text == job.name))
      return static_cast<int>(job.id);
  return static_cast<int>(PlainNumber(text, savemap::member::kJobCount - 1));
}

int FindSkillLine(const std::string& text) {
  for (size_t line = 0; line < savemap::member::kSkillLineCount; ++line)
    if (text == kSkillLineTable[line].name || text == kSkillLineTable[line].label)
      return static_cast<int>(line);
  return -1;
}
