/*
 * Defines the sex texts, indexed by 0 or 1 like CStatus::female.
 */
#include "character/JobTable.h"

const char* const kSexNames[2] = {"おとこ", "おんな"};
