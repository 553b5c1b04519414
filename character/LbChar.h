// The party-member list: one item per member record of the open area, and the manager
// of every editor of one member.
#pragma once

#include <cstdint>

#include "framework/LbMgrBase.h"

// One listed member.
class CStatus : public CInfo {
 public:
  CStatus(uint32_t memberBase, int32_t female) : memberBase(memberBase), female(female) {}
  uint32_t memberBase;
  int32_t female;  // 1 for a female member; the appearance editors store by it
};

class CLbChar : public CLbMgrBase {
 public:
  using CLbMgrBase::CLbMgrBase;
};
