/*
 * Each method fills a zeroed structure and sends it to the list view at hwnd_; SendMessageA
 * returns only once the message is handled, so locals suffice. InsertItem must create a row before
 * SetItemText or SetCheckState can address it.
 */
#include "framework/Controls.h"

void CListView::InsertColumn(int index, const char* header, int width) const {
  LVCOLUMNA column{};
  column.mask = LVCF_FMT | LVCF_WIDTH | LVCF_TEXT;
  column.fmt = LVCFMT_LEFT;
  column.cx = width;
  column.pszText = const_cast<char*>(header);
  SendMessageA(hwnd_, LVM_INSERTCOLUMNA, index, reinterpret_cast<LPARAM>(&column));
}

int CListView::InsertItem(int index, const char* text) const {
  LVITEMA item{};
  item.mask = LVIF_TEXT;
  item.iItem = index;
  item.pszText = const_cast<char*>(text);
  // A sorted list may place the row elsewhere than asked, so later calls need this index; -1 means
  // failure.
  return static_cast<int>(SendMessageA(hwnd_, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item)));
}

void CListView::SetItemText(int item, int column, const char* text) const {
  LVITEMA cell{};
  cell.iSubItem = column;
  cell.pszText = const_cast<char*>(text);
  SendMessageA(hwnd_, LVM_SETITEMTEXTA, item, reinterpret_cast<LPARAM>(&cell));
}

std::string CListView::GetItemText(int item, int column) const {
  // Holds 259 characters and the terminator; longer text is cut.
  char text[260] = {};
  LVITEMA cell{};
  cell.iSubItem = column;
  cell.pszText = text;
  cell.cchTextMax = sizeof text;
  SendMessageA(hwnd_, LVM_GETITEMTEXTA, item, reinterpret_cast<LPARAM>(&cell));
  return text;
}

void CListView::SetCheckState(int item, bool checked) const {
  LVITEMA state{};
  state.stateMask = LVIS_STATEIMAGEMASK;
  // Ticked gives 0x2000, unticked 0x1000; the mask leaves selection and focus alone.
  state.state = INDEXTOSTATEIMAGEMASK(checked ? 2 : 1);
  SendMessageA(hwnd_, LVM_SETITEMSTATE, item, reinterpret_cast<LPARAM>(&state));
}

int CListView::HitTest(POINT at, UINT* flags) const {
  LVHITTESTINFO hit{};
  hit.pt = at;
  const int item = static_cast<int>(SendMessageA(hwnd_, LVM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)));
  // Set even when item is -1, to tell where the miss fell.
  if (flags != nullptr) *flags = hit.flags;
  return item;
}
