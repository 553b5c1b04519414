/*
 * Holds the ASCII command names and finds a command's index by name or label. Position is the only
 * link to kSettingCommands, so a row moved in one table must move in the other: "items-max" is
 * index 13 in both.
 */
#include "CommandNames.h"

#include <cstring>

const char* const kSettingCommandNames[kSettingCommandCount] = {
    "time-clear",         "time-max",         "money-clear",         "money-max",
    "bank-clear",         "bank-max",         "alchemy-count-clear", "alchemy-count-max",
    "destinations-clear", "destinations-max", "inn-clear",           "inn-max",
    "items-clear",        "items-max",        "weapons-clear",       "weapons-max",
    "shields-clear",      "shields-max",      "head-clear",          "head-max",
    "armour-clear",       "armour-max",       "arms-clear",          "arms-max",
    "legs-clear",         "legs-max",         "feet-clear",          "feet-max",
    "accessories-clear",  "accessories-max",  "encyclopedia-clear",  "encyclopedia-max",
    "titles-clear",       "titles-max",       "catalogue-clear",     "catalogue-max",
    "collection-clear",   "collection-max",   "recipes-clear",       "recipes-max",
};

// Case counts, and the first match wins. A caller must test for -1 before using the result as an
// index.
int FindSettingCommand(const std::string& nameOrLabel) {
  for (size_t i = 0; i < kSettingCommandCount; ++i)
    if (nameOrLabel == kSettingCommandNames[i] || nameOrLabel == kSettingCommands[i].label)
      return static_cast<int>(i);
  return -1;
}
