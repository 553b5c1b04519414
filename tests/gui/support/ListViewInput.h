// A person's hand on a check-box list view: scroll a row into view and click its tick
// box, as the mouse does, so the control itself toggles the row.
#pragma once

#include <windows.h>

namespace gui {

// Clicks the tick box of the row; the list view flips its state image between 1 and 2.
void ClickTickBox(HWND listView, int row);
// The row's state image: 1 an empty tick box, 2 a ticked one.
unsigned StateImage(HWND listView, int row);

}  // namespace gui
