// A person's hand on the standard controls of a window: reading what each one shows, and
// input given the way the mouse or keyboard gives it, so that the control and its parent
// react as they do for a user.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

namespace gui {

// What a control shows.

// The window text: an edit box's contents, a label's or button's caption.
std::string WindowText(HWND window);
// The window class name as the system reports it.
std::string ClassOf(HWND window);
// The text of a drop-down list's selected item; empty with no selection.
std::string ComboSelection(HWND combo);
std::string ListBoxItem(HWND list, int index);
std::vector<std::string> ListBoxItems(HWND list);
// The text of a list-view cell: column 0 is the item, the others its sub-items.
std::string CellText(HWND listView, int item, int column = 0);
struct ListViewColumn {
  std::string header;
  int width;
};
// A column of a report-view list view; nothing when the list has no such column.
std::optional<ListViewColumn> ColumnOf(HWND listView, int column);
// The row's state image: 1 an empty tick box, 2 a ticked one.
unsigned StateImage(HWND listView, int row);
// The rows on screen that wait for a repaint: those whose bounds meet the list's update
// region, as after a change and before the paint messages are handled.
std::vector<int> RowsAwaitingRepaint(HWND listView);

// What a person does to a control.

// A pick in a drop-down list: the item with exactly this text becomes selected and the
// parent hears CBN_SELCHANGE, as after a mouse pick. Fails the test if no item has it.
void PickComboItem(HWND combo, const std::string& text);
// Replaces an edit box's text, as pasting over a selection of all of it does.
void TypeText(HWND edit, const std::string& text);

enum class EditEnd { Enter, Escape };
// Starts the in-place edit of a list-view item, replaces the edit box's text as typing
// would and ends the edit with the key. Returns false when no edit box opened or the key
// left it open.
bool EditCell(HWND listView, int item, const std::string& text, EditEnd end);

// Scrolls the row into view and clicks its tick box, which flips the state image between
// 1 and 2.
void ClickTickBox(HWND listView, int row);
// Two clicks on the tick box close enough together to make a double click.
void DoubleClickTickBox(HWND listView, int row);
// A click on the row's text, beside its tick box.
void ClickRowText(HWND listView, int row);
// Makes the row the focused one, as the arrow keys do, and presses the space bar.
void PressSpaceOnRow(HWND listView, int row);

}  // namespace gui
