// The six party values by the names the command line uses for them; each stands for the
// row of the party-value panel with the same index.
#pragma once

#include <cstddef>

#include "party/InputInfo.h"

struct CPartyFieldName {
  const char* name;  // ASCII, as in "set FILE money=9999999"
  size_t row;        // index into kInputInfoTable
};

constexpr CPartyFieldName kPartyFieldNames[kInputInfoCount] = {
    {"money", 0}, {"bank", 1}, {"battles", 2}, {"quests", 3}, {"alchemy", 4}, {"inn", 5},
};

// The panel row of a name, or null when no party value has that name.
const CInputInfoRecord* FindPartyField(const char* name);
