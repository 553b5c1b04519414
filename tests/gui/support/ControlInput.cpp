/*
 * Reads standard controls and feeds them mouse and key messages, so that their own window
 * procedures do the work. The list-view clicks share one path: scroll the row into view, measure
 * it, then press and release at a point inside it. Messages are sent and not posted, so a call
 * returns after the control has reacted, but painting waits until messages are pumped;
 * RowsAwaitingRepaint relies on that gap.
 */
#include "support/ControlInput.h"

#include <windows.h>
// commctrl.h needs windows.h before it.
#include <commctrl.h>
#include <gtest/gtest.h>

#include "support/AppFixture.h"

namespace gui {

std::string WindowText(HWND window) {
  std::vector<char> text(static_cast<size_t>(GetWindowTextLengthA(window)) + 1, 0);
  GetWindowTextA(window, text.data(), static_cast<int>(text.size()));
  return text.data();
}

std::string ClassOf(HWND window) {
  char name[256] = {};
  GetClassNameA(window, name, sizeof name);
  return name;
}

std::string ComboSelection(HWND combo) {
  const LRESULT index = SendMessageA(combo, CB_GETCURSEL, 0, 0);
  if (index == CB_ERR) return std::string();
  // The reported length leaves out the terminating zero, hence the extra byte.
  std::vector<char> text(static_cast<size_t>(SendMessageA(combo, CB_GETLBTEXTLEN, index, 0)) + 1, 0);
  SendMessageA(combo, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(text.data()));
  return text.data();
}

std::string ListBoxItem(HWND list, int index) {
  std::vector<char> text(static_cast<size_t>(SendMessageA(list, LB_GETTEXTLEN, index, 0)) + 1, 0);
  SendMessageA(list, LB_GETTEXT, index, reinterpret_cast<LPARAM>(text.data()));
  return text.data();
}

std::vector<std::string> ListBoxItems(HWND list) {
  std::vector<std::string> items;
  const int count = static_cast<int>(SendMessageA(list, LB_GETCOUNT, 0, 0));
  for (int i = 0; i < count; ++i) items.push_back(ListBoxItem(list, i));
  return items;
}

// The row travels in wParam and only the column in the structure. Text beyond 259 bytes is cut
// off.
std::string CellText(HWND listView, int item, int column) {
  char text[260] = {};
  LVITEMA cell{};
  cell.iSubItem = column;
  cell.pszText = text;
  cell.cchTextMax = sizeof text;
  SendMessageA(listView, LVM_GETITEMTEXTA, item, reinterpret_cast<LPARAM>(&cell));
  return text;
}

std::optional<ListViewColumn> ColumnOf(HWND listView, int column) {
  char header[260] = {};
  LVCOLUMNA info{};
  info.mask = LVCF_TEXT | LVCF_WIDTH;
  info.pszText = header;
  info.cchTextMax = sizeof header;
  // The message returns FALSE for a column that doesn't exist, which lets callers count columns by
  // asking until nothing comes back.
  if (!SendMessageA(listView, LVM_GETCOLUMNA, column, reinterpret_cast<LPARAM>(&info))) return std::nullopt;
  return ListViewColumn{header, info.cx};
}

unsigned StateImage(HWND listView, int row) {
  const LRESULT state = SendMessageA(listView, LVM_GETITEMSTATE, row, LVIS_STATEIMAGEMASK);
  // The image index sits in bits 12 to 15 of the state: 0x2000 shifted down by 12 gives 2, a
  // ticked box. 0 means the row has no state image.
  return (static_cast<unsigned>(state) & LVIS_STATEIMAGEMASK) >> 12;
}

void PickComboItem(HWND combo, const std::string& text) {
  const LRESULT index = SendMessageA(combo, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                     reinterpret_cast<LPARAM>(text.c_str()));
  ASSERT_NE(index, CB_ERR) << "no item \"" << text << "\"";
  SendMessageA(combo, CB_SETCURSEL, index, 0);
  SendMessageA(GetParent(combo), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(combo), CBN_SELCHANGE),
               reinterpret_cast<LPARAM>(combo));
}

void TypeText(HWND edit, const std::string& text) { SetWindowTextA(edit, text.c_str()); }

// Works on the item's own label, column 0. The edit box belongs to the list view and lives only as
// long as the edit.
bool EditCell(HWND listView, int item, const std::string& text, EditEnd end) {
  SendMessageA(listView, LVM_ENSUREVISIBLE, item, FALSE);
  HWND edit = reinterpret_cast<HWND>(SendMessageA(listView, LVM_EDITLABELA, item, 0));
  if (edit == nullptr) return false;
  SetWindowTextA(edit, text.c_str());
  // The key as the keyboard delivers it to the focused edit box.
  const WPARAM key = end == EditEnd::Enter ? VK_RETURN : VK_ESCAPE;
  SendMessageA(edit, WM_KEYDOWN, key, 1);
  // The key press may already have ended the edit and destroyed the box, so the handle is tested
  // before each further message.
  if (IsWindow(edit)) SendMessageA(edit, WM_CHAR, key, 1);
  if (IsWindow(edit)) SendMessageA(edit, WM_KEYUP, key, 0xC0000001);
  PumpMessages();
  // No edit control left means the key closed the edit.
  return SendMessageA(listView, LVM_GETEDITCONTROL, 0, 0) == 0;
}

namespace {

// The whole row in client coordinates.
RECT RowBounds(HWND listView, int row) {
  RECT bounds{};
  // LVM_GETITEMRECT takes the wanted part of the row in the left field and then overwrites it with
  // the result.
  bounds.left = LVIR_BOUNDS;
  SendMessageA(listView, LVM_GETITEMRECT, row, reinterpret_cast<LPARAM>(&bounds));
  return bounds;
}

// A point of the row on screen: `x` pixels from its left end, halfway down.
LPARAM PointInRow(HWND listView, int row, int x) {
  // Scrolling comes before measuring, because it moves the row's client coordinates. A row from 20
  // to 37 is then hit at height 28.
  SendMessageA(listView, LVM_ENSUREVISIBLE, row, FALSE);
  const RECT bounds = RowBounds(listView, row);
  return MAKELPARAM(bounds.left + x, (bounds.top + bounds.bottom) / 2);
}

void ClickAt(HWND window, LPARAM at) {
  SendMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, at);
  SendMessageA(window, WM_LBUTTONUP, 0, at);
}

// The tick box is the state image at the left end of the row.
constexpr int kTickBoxX = 8;
// Far enough to the right of kTickBoxX to miss the tick box.
constexpr int kTextX = 60;

}  // namespace

void ClickTickBox(HWND listView, int row) { ClickAt(listView, PointInRow(listView, row, kTickBoxX)); }

void DoubleClickTickBox(HWND listView, int row) {
  // Measured once, so that both clicks land on the same point.
  const LPARAM at = PointInRow(listView, row, kTickBoxX);
  ClickAt(listView, at);
  // The second press of a double click arrives as its own message.
  SendMessageA(listView, WM_LBUTTONDBLCLK, MK_LBUTTON, at);
  SendMessageA(listView, WM_LBUTTONUP, 0, at);
}

void ClickRowText(HWND listView, int row) { ClickAt(listView, PointInRow(listView, row, kTextX)); }

void PressSpaceOnRow(HWND listView, int row) {
  SendMessageA(listView, LVM_ENSUREVISIBLE, row, FALSE);
  LVITEMA focus{};
  // stateMask names the bits to change; other state, such as the tick, stays as it is.
  focus.stateMask = LVIS_FOCUSED | LVIS_SELECTED;
  focus.state = LVIS_FOCUSED | LVIS_SELECTED;
  SendMessageA(listView, LVM_SETITEMSTATE, row, reinterpret_cast<LPARAM>(&focus));
  // The lParam carries repeat count 1 and the space bar's scan code 0x39; the release below also
  // sets the top two bits, for a key that was down and is going up.
  SendMessageA(listView, WM_KEYDOWN, VK_SPACE, 0x00390001);
  SendMessageA(listView, WM_CHAR, ' ', 0x00390001);
  SendMessageA(listView, WM_KEYUP, VK_SPACE, 0xC0390001);
}

// Must be called before messages are pumped, since painting empties the update region. The region
// is only copied here, so the repaint stays pending.
std::vector<int> RowsAwaitingRepaint(HWND listView) {
  std::vector<int> rows;
  HRGN update = CreateRectRgn(0, 0, 0, 0);
  if (GetUpdateRgn(listView, update, FALSE) != NULLREGION) {
    const int top = static_cast<int>(SendMessageA(listView, LVM_GETTOPINDEX, 0, 0));
    const int perPage = static_cast<int>(SendMessageA(listView, LVM_GETCOUNTPERPAGE, 0, 0));
    const int count = static_cast<int>(SendMessageA(listView, LVM_GETITEMCOUNT, 0, 0));
    // The page count covers fully visible rows only, so one more is tested for a row cut off at
    // the bottom: top 10 with 5 per page tests rows 10 to 15.
    for (int row = top; row < count && row <= top + perPage; ++row) {
      RECT bounds = RowBounds(listView, row);
      // Inset by a pixel: a neighbour's invalidated edge is not this row's repaint.
      InflateRect(&bounds, -1, -1);
      if (RectInRegion(update, &bounds)) rows.push_back(row);
    }
  }
  DeleteObject(update);
  return rows;
}

}  // namespace gui
