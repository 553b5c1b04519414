#include "cli/MemberRoster.h"

#include "character/JobTable.h"
#include "cli/CliError.h"
#include "savedata/SaveData.h"
#include "savedata/SaveMap.h"

std::vector<CRosterEntry> ListMembers(const CSaveData& doc) {
  std::vector<CRosterEntry> members;
  for (uint32_t k = 0; k < savemap::kMemberCount; ++k) {
    const uint32_t base = savemap::MemberBase(k);
    std::string name = doc.ReadName(base);
    if (name.empty()) break;
    members.push_back({base, std::move(name)});
  }
  return members;
}

CRosterEntry MemberNumbered(const CSaveData& doc, int number) {
  const std::vector<CRosterEntry> members = ListMembers(doc);
  if (number < 1 || static_cast<size_t>(number) > members.size())
    throw CCliError("no member " + std::to_string(number) + " (the area lists " +
                    std::to_string(members.size()) + ")");
  return members[static_cast<size_t>(number) - 1];
}

size_t JobRowOf(const CSaveData& doc, uint32_t memberBase) {
  const unsigned char job = doc.ReadByte(memberBase + savemap::member::kCurrentJob);
  for (size_t row = 1; row < kJobCount; ++row)
    if (kJobTable[row].id == job) return row;
  return 0;
}
