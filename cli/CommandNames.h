// Short ASCII names for the forty settings commands, in the order of the command table:
// name i stands for kSettingCommands[i]. A command may be given by this name or by its
// label.
#pragma once

#include <cstddef>
#include <string>

#include "bulk/CommandTable.h"

extern const char* const kSettingCommandNames[kSettingCommandCount];

// The table index of a command given by name or label; -1 when none matches.
int FindSettingCommand(const std::string& nameOrLabel);
