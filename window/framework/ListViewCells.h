// Owner-data list views keep nothing of their own: the editor holds what each row shows,
// the list view asks for a cell whenever it draws or edits one, and repaints only the rows
// it is told have changed. Showing another record then costs one repaint request per
// changed row on screen, not one per changed row of the whole list.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include <vector>

#include "framework/Controls.h"

// Whether the notification asks for what a cell shows (the A or the W form).
bool IsCellRequest(const NMHDR* header);
// The item asked about; both forms share this layout, the text pointer aside.
LVITEMA& RequestedItem(NMHDR* header);
// Answers a cell request with UTF-8 text, cut on a character boundary when the list
// view's buffer is smaller.
void AnswerText(NMHDR* header, const char* text);
// Answers a cell request with the row's tick box: state image 2 ticked, 1 empty.
void AnswerTickBox(NMHDR* header, bool ticked);

// Repaints the rows marked as changed that are on screen, one request per run of them;
// the others are drawn from the editor's rows when they are scrolled into view.
void RedrawChangedRows(const CListView& list, const std::vector<bool>& changed);
