// The order in which Tab and Shift+Tab move the focus over the main window's controls:
// reading order, left to right and top to bottom, panel by panel. The dialog manager takes
// that order from the order of the child windows, which the layout creates in the order of
// their identifiers, so the controls that are created ahead of their reading place are
// moved behind the control they follow once all are created.
#pragma once

#include <windows.h>

#include <cstddef>

namespace keyboard {

struct CTabStop {
  int controlId;
  // The arrow keys move the focus within a group of controls that do not use them
  // themselves (check boxes, buttons): a group runs from a control that starts one to
  // the next that does.
  bool startsGroup;
};

extern const CTabStop kTabOrder[];
extern const size_t kTabStopCount;

// WS_TABSTOP, with WS_GROUP where a group starts; 0 for a control Tab passes by.
DWORD StyleOf(int controlId);

// Moves each control of the tab order that comes before the one it follows behind it.
// Controls already in order, and those that take no focus, keep their places.
void ArrangeTabOrder(HWND parent);

}  // namespace keyboard
