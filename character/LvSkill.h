// The selected member's learned-skill flags: one tick box per bit of the 38-byte field at
// member offset 282, row i standing for skill record i.
#pragma once

#include "framework/Controls.h"

class CLvSkill : public CListView {
 public:
  void OnCreated() override;
  void ShowRecord(CSaveData& doc, CInfo& record) override;
  void StoreRecord(CSaveData& doc, CInfo& record) override;
};
