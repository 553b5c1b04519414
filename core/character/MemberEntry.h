// One listed party member: where its record lies and the sex that the editors store by.
#pragma once

#include <cstdint>

#include "framework/Info.h"

class CStatus : public CInfo {
 public:
  CStatus(uint32_t memberBase, int32_t female) : memberBase(memberBase), female(female) {}
  uint32_t memberBase;
  int32_t female;  // 1 for a female member; the appearance stores pick their value by it
};

// The member entry behind a record that the member list hands to its editors; the list
// holds no other kind of entry.
inline CStatus& MemberOf(CInfo& record) { return static_cast<CStatus&>(record); }
