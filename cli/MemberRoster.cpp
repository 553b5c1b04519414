/*
 * Looks a member up in a list built anew on each call and returns a copy of the entry.
 */
#include "MemberRoster.h"

#include <string>

#include "CliError.h"

CListedMember MemberNumbered(const CSaveData& doc, int number) {
  std::vector<CListedMember> members = ListMembers(doc);
  // Testing for less than 1 first keeps a negative number from reaching the cast, where it would
  // become a huge size_t.
  if (number < 1 || static_cast<size_t>(number) > members.size())
    throw CCliError("no member " + std::to_string(number) + " (the area lists " +
                    std::to_string(members.size()) + ")");
  return members[static_cast<size_t>(number) - 1];
}
