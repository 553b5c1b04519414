// The party-member list: one item per member record of the open area, and the manager
// of every editor of one member.
#pragma once

#include "character/MemberEntry.h"
#include "framework/LbMgrBase.h"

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
