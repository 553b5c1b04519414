// The selected member's learned-skill flags: one tick box per bit of the 38-byte field at
// member offset 282, row i standing for skill record i.
#pragma once

#include <vector>

#include "character/SkillRecords.h"
#include "framework/Controls.h"
#include "framework/TickBoxDraw.h"

// An owner-data list view: the ticks live here and the list view asks for each row as it
// draws it, so showing another member repaints only the rows on screen whose tick
// changed. A list view keeps no tick boxes of its own in this mode, so a click on a tick
// box or the space bar flips the tick here.
class CLvSkill : public CListView {
 public:
  DWORD Style() const override { return CListView::Style() | LVS_OWNERDATA; }
  void OnCreated() override;
  void ShowRecord(CSaveData& doc, CInfo& record) override;
  void StoreRecord(CSaveData& doc, CInfo& record) override;
  void OnNotify(NMHDR* header) override;
  LRESULT OnCustomDraw(NMHDR* header) override;

 private:
  void ClickedAt(POINT at);
  void Flip(int row);

  std::vector<bool> ticked_ = std::vector<bool>(kSkillRecordCount, false);
  CTickBoxDraw tickBoxes_;
};
