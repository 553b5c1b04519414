// The party members of the open area as the member list finds them: records from the top,
// stopping at the first record whose name is empty. Numbered from 1 on the command line.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class CSaveData;

struct CRosterEntry {
  uint32_t memberBase;
  std::string name;  // raw bytes, at most 10
};

std::vector<CRosterEntry> ListMembers(const CSaveData& doc);

// The entry of member number (1 = top); an error naming the number when there is none.
CRosterEntry MemberNumbered(const CSaveData& doc, int number);

// The job selector's row for the member's job byte (row 0, "不明", when no row holds it).
size_t JobRowOf(const CSaveData& doc, uint32_t memberBase);
