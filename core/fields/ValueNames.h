// Finding what the window lists in Japanese by the stable ASCII names its tables carry beside
// their other columns: jobs (kJobTable), skill lines (kSkillLineTable), the party values
// (kInputInfoTable), the appearance types (kAppearanceTypes) and the settings commands
// (kSettingCommands). Each part also answers to its Japanese label, so a name copied from
// the window works as well. Equipment slots and bags are named by the bag table
// (bulk/Bags.h), one name for a slot everywhere.
#pragma once

#include <cstddef>
#include <string>

// The name of settings row i: "time-clear", "item-max", ...
const char* SettingCommandName(size_t row);
// The row of a command given by name, earlier name ("armour-max") or label; -1 when none
// matches.
int FindSettingCommand(const std::string& nameOrLabel);

// Job id 0 to 12 for an ASCII name, a job table name or a decimal id; -1 for none.
int FindJobId(const std::string& text);
// Skill line 0 to 25 for an ASCII name or its status-row label; -1 for none.
int FindSkillLine(const std::string& text);
// The decimal number text holds, digits only, or -1 (also beyond limit).
long long PlainNumber(const std::string& text, long long limit);
