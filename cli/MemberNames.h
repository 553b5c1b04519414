// The command line's ASCII names for what the character panel lists in Japanese: jobs,
// skill lines, equipment slots and appearance types. Each part also answers to its
// Japanese label, so a name copied from "member"'s table works as well.
#pragma once

#include <cstddef>
#include <string>

#include "character/MemberModel.h"

// By job id 0 to 12 (the job table's rows 1 to 13).
extern const char* const kJobNames[savemap::member::kJobCount];
// By skill line 0 to 25 (status rows 27 to 52).
extern const char* const kSkillLineNames[savemap::member::kSkillLineCount];

struct CPartName {
  const char* name;
  MemberPart part;
};
// The eight slots, in the order of CMemberValues::equipment.
extern const CPartName kSlotNames[kEquipmentSlotCount];
// The five types, in the order of CMemberValues::appearance.
extern const CPartName kAppearanceNames[kAppearanceTypeCount];

// The status rows: free skill points first, then level and experience of each job, then
// the skill lines.
constexpr size_t kSkillPointsRow = 0;
constexpr size_t LevelRow(size_t job) { return 1 + 2 * job; }
constexpr size_t ExperienceRow(size_t job) { return 2 + 2 * job; }
constexpr size_t SkillLineRow(size_t line) { return 27 + line; }

// Job id 0 to 12 for an ASCII name, a job table name or a decimal id; -1 for none.
int FindJobId(const std::string& text);
// Skill line 0 to 25 for an ASCII name or its status-row label; -1 for none.
int FindSkillLine(const std::string& text);
// Index into kSlotNames; -1 for none.
int FindSlot(const std::string& text);
// The decimal number text holds, digits only, or -1 (also beyond limit).
long long PlainNumber(const std::string& text, long long limit);
