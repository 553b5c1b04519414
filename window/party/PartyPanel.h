// The party-wide values: a list of their names, an edit box with a unit label beside it,
// and a decide button (CBtnDecision) that stores the box into the selected value. Nothing
// else writes these fields, so a value typed but not decided never reaches the file.
#pragma once

#include "framework/LbMgrBase.h"

// Lists the six values of kInputInfoTable; entry i belongs to item i.
class CLbInputStatus : public CLbMgrBase {
 public:
  using CLbMgrBase::CLbMgrBase;
  void Refresh(CSaveData& doc) override;
  void RefreshAll(CSaveData& doc) override { Refresh(doc); }
};

// Shows the stored value; stores the typed text, clamped to the value's range. The text
// stays as typed: the clamped value shows only when the item is selected again.
class CEbInputStatus : public CEditBox {
 public:
  void ShowRecord(CSaveData& doc, CInfo& record) override;
  void StoreRecord(CSaveData& doc, CInfo& record) override;
};

// The unit of the selected value; it has nothing to store.
class CLabelInputStatus : public CLabel {
 public:
  void ShowRecord(CSaveData& doc, CInfo& record) override;
};
