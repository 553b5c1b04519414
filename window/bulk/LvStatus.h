// The settings list: forty tick-box commands that run when the file is saved. Which rows
// are ticked lives only in the control, so ticks stay across opening other files and
// apply again at every later save.
#pragma once

#include "framework/Controls.h"
#include "framework/TickBoxDraw.h"

class CLvStatus : public CListView {
 public:
  // Runs every ticked row's command against the document, in table order.
  void Commit(CSaveData& doc) override;
  // Tick boxes, grid lines, full-row selection; one column and the forty rows, unticked.
  void OnCreated() override;
  // The tick boxes are drawn by the program; which are ticked is still read from the
  // control.
  LRESULT OnCustomDraw(NMHDR* header) override;

 private:
  CTickBoxDraw tickBoxes_;
};
