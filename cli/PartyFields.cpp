/*
 * Finds a party value by exact, case-sensitive name and returns a pointer into kInputInfoTable,
 * not a copy.
 */
#include "PartyFields.h"

#include <cstring>

const CInputInfoRecord* FindPartyField(const char* name) {
  for (const CPartyFieldName& field : kPartyFieldNames)
    if (std::strcmp(field.name, name) == 0) return &kInputInfoTable[field.row];
  return nullptr;
}
