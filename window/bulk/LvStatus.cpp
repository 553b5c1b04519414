#include "bulk/LvStatus.h"

#include "bulk/CommandTable.h"

void CLvStatus::OnCreated() {
  SetExtendedStyle(GetExtendedStyle() | LVS_EX_GRIDLINES | LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT);
  InsertColumn(0, "設定", 200);
  // With tick boxes on, the control gives every inserted row the empty box. The rows go
  // in with redraw paused, as each insert would otherwise update the scroll bar and
  // invalidate its row separately.
  SetRedraw(false);
  for (size_t i = 0; i < kSettingCommandCount; ++i)
    InsertItem(static_cast<int>(i), kSettingCommands[i].label);
  SetRedraw(true);
  Invalidate();
  tickBoxes_.TakeOver(hwnd_);
}

LRESULT CLvStatus::OnCustomDraw(NMHDR* header) {
  return tickBoxes_.Answer(header, [this](int row) { return GetStateImage(row); });
}

void CLvStatus::Commit(CSaveData& doc) {
  // Without its window the list has no ticks to read; every row would read as state 0
  // and run, emptying and refilling the whole save. Run nothing instead.
  if (hwnd_ == nullptr) return;
  // Only state image 1, the empty box, means unticked; any other state runs the row.
  bool ticked[kSettingCommandCount] = {};
  for (size_t i = 0; i < kSettingCommandCount; ++i) ticked[i] = GetStateImage(static_cast<int>(i)) != 1;
  RunTickedCommands(doc, ticked);
}
