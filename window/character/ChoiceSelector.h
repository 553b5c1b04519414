// A drop-down list of one member part chosen from a table: the job, an equipment slot or
// an appearance type. It lists the part's table and shows and stores the member's row;
// which row that is, and what storing it writes, the member model decides.
#pragma once

#include "character/MemberModel.h"
#include "framework/Controls.h"

class CCbChoice : public CComboBox {
 public:
  explicit CCbChoice(MemberPart part) : part_(part) {}
  // Lists the table's names and selects row 0.
  void OnCreated() override;
  // Resumes the redraw that filling paused.
  void OnFontSent() override;
  void ShowRecord(CSaveData& doc, CInfo& record) override;
  void StoreRecord(CSaveData& doc, CInfo& record) override;

 private:
  MemberPart part_;
};
