// The stable ASCII names of what the window lists in Japanese: jobs, skill lines, the party
// values, the appearance types and the settings commands. Each part also answers to its
// Japanese label, so a name copied from the window works as well. Equipment slots and bags
// are named by the bag table (bulk/Bags.h), one name for a slot everywhere.
#pragma once

#include <cstddef>
#include <string>

#include "bulk/CommandTable.h"
#include "character/MemberModel.h"
#include "party/InputInfo.h"
#include "savedata/SaveMap.h"

// By job id 0 to 12.
extern const char* const kJobNames[savemap::member::kJobCount];
// By skill line 0 to 25.
extern const char* const kSkillLineNames[savemap::member::kSkillLineCount];
// By row of kInputInfoTable: "money", "bank", ...
extern const char* const kPartyValueNames[kInputInfoCount];
// The five types, in the order of CMemberValues::appearance.
extern const char* const kAppearanceNames[kAppearanceTypeCount];

// The name of settings row i: "time-clear", "item-max", ...; a bag's rows are named after
// the bag ("body-max"), the names of earlier releases ("armour-max") still being taken.
const std::string& SettingCommandName(size_t row);
// The row of a command given by name, earlier name or label; -1 when none matches.
int FindSettingCommand(const std::string& nameOrLabel);

// Job id 0 to 12 for an ASCII name, a job table name or a decimal id; -1 for none.
int FindJobId(const std::string& text);
// Skill line 0 to 25 for an ASCII name or its status-row label; -1 for none.
int FindSkillLine(const std::string& text);
// The decimal number text holds, digits only, or -1 (also beyond limit).
long long PlainNumber(const std::string& text, long long limit);
