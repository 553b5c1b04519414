// The party-wide values: a list of their names, an edit box with a unit label.
#pragma once

#include "framework/LbMgrBase.h"

class CLbInputStatus : public CLbMgrBase {
 public:
  using CLbMgrBase::CLbMgrBase;
};
class CEbInputStatus : public CEditBox {};
class CLabelInputStatus : public CLabel {};
