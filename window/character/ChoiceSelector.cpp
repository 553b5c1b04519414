#include "character/ChoiceSelector.h"

#include <cstring>

void CCbChoice::OnCreated() {
  const CChoiceTable& rows = ChoiceFieldOf(part_)->table();
  // One allocation for the whole table instead of one per item; the weapon list alone
  // has 269.
  size_t bytes = 0;
  for (const CChoiceRow& row : rows) bytes += std::strlen(row.name) + 1;
  InitStorage(static_cast<int>(rows.size()), bytes);
  // Redraw stays paused until the control font has arrived (OnFontSent). The pop-up list
  // then works out its scroll bar once, for all its items in the font it shows them in,
  // not once per item and again when the font changes their height: each time moves the
  // pop-up, a top-level window of its own, at a dozen window-system requests under Wine.
  SetRedraw(false);
  for (const CChoiceRow& row : rows) AddString(row.name);
  SetCurSel(0);
}

void CCbChoice::OnFontSent() { SetRedraw(true); }

void CCbChoice::ShowRecord(CSaveData& doc, CInfo& record) {
  // Chosen before it is shown, since every change of the selection repaints the box.
  SetCurSel(static_cast<int>(ChoiceRow(ReadPart(doc, MemberOf(record), part_), part_)));
}

void CCbChoice::StoreRecord(CSaveData& doc, CInfo& record) {
  CMemberValues values;
  const int selected = GetCurSel();
  // No selection stands for no row: nothing is stored.
  ChoiceRow(values, part_) = selected < 0 ? static_cast<size_t>(-1) : static_cast<size_t>(selected);
  StorePart(doc, MemberOf(record), part_, values);
}
