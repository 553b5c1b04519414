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

// The member entry behind a record that the member list hands to its editors; the list
// holds no other kind of entry.
inline CStatus& MemberOf(CInfo& record) { return static_cast<CStatus&>(record); }

class CLbChar : public CLbMgrBase {
 public:
  using CLbMgrBase::CLbMgrBase;

  // Empties the list and lists the members of the open area, up to the first record
  // without a name.
  void Refresh(CSaveData& doc) override;
  // The manager side refills the list too; it does not pass Refresh on to the editors.
  void RefreshAll(CSaveData& doc) override { Refresh(doc); }
  // Stores the selected member through every editor, then shows the name as stored.
  void CommitSelected() override;
};
