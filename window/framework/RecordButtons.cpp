/*
 * Remembers a pointer to the selected record, then enables pasting.
 */
#include "framework/RecordButtons.h"

void CBtnCopy::OnCommand(WPARAM, LPARAM) {
  CInfo* entry = List().SelectedEntry();
  if (entry == nullptr) return;
  List().SetCopiedEntry(entry);
  paste_->Enable(true);
}
