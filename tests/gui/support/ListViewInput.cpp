#include "support/ListViewInput.h"

#include <commctrl.h>

namespace gui {

void ClickTickBox(HWND listView, int row) {
  SendMessageA(listView, LVM_ENSUREVISIBLE, row, FALSE);
  RECT bounds{};
  bounds.left = LVIR_BOUNDS;
  SendMessageA(listView, LVM_GETITEMRECT, row, reinterpret_cast<LPARAM>(&bounds));
  // The tick box is the state image at the left end of the row.
  const LPARAM at = MAKELPARAM(bounds.left + 8, (bounds.top + bounds.bottom) / 2);
  SendMessageA(listView, WM_LBUTTONDOWN, MK_LBUTTON, at);
  SendMessageA(listView, WM_LBUTTONUP, 0, at);
}

unsigned StateImage(HWND listView, int row) {
  const LRESULT state = SendMessageA(listView, LVM_GETITEMSTATE, row, LVIS_STATEIMAGEMASK);
  return (static_cast<unsigned>(state) & LVIS_STATEIMAGEMASK) >> 12;
}

}  // namespace gui
