#include "framework/ListViewCells.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "framework/UnicodeText.h"

bool IsCellRequest(const NMHDR* header) {
  return header->code == LVN_GETDISPINFOA || header->code == LVN_GETDISPINFOW;
}

LVITEMA& RequestedItem(NMHDR* header) { return reinterpret_cast<NMLVDISPINFOA*>(header)->item; }

namespace {

void AnswerNarrow(LVITEMA& item, const char* text) {
  const size_t length = Utf8CutLength(text, static_cast<size_t>(item.cchTextMax) - 1);
  std::memcpy(item.pszText, text, length);
  item.pszText[length] = '\0';
}

// The program converts its UTF-8 itself (the core's conversion), as every control does.
void AnswerWide(LVITEMW& item, const char* text) {
  const std::u16string wide = Utf16FromUtf8(text);
  size_t length = std::min(wide.size(), static_cast<size_t>(item.cchTextMax) - 1);
  // Nor half of a surrogate pair.
  if (length > 0 && length < wide.size() && wide[length - 1] >= 0xD800 && wide[length - 1] <= 0xDBFF)
    --length;
  std::copy(wide.begin(), wide.begin() + static_cast<std::ptrdiff_t>(length), item.pszText);
  item.pszText[length] = L'\0';
}

}  // namespace

void AnswerText(NMHDR* header, const char* text) {
  LVITEMA& item = RequestedItem(header);
  if ((item.mask & LVIF_TEXT) == 0 || item.pszText == nullptr || item.cchTextMax <= 0) return;
  if (header->code == LVN_GETDISPINFOW)
    AnswerWide(reinterpret_cast<NMLVDISPINFOW*>(header)->item, text);
  else
    AnswerNarrow(item, text);
}

void AnswerTickBox(NMHDR* header, bool ticked) {
  LVITEMA& item = RequestedItem(header);
  if ((item.mask & LVIF_STATE) == 0) return;
  item.state = (item.state & ~LVIS_STATEIMAGEMASK) | INDEXTOSTATEIMAGEMASK(ticked ? 2 : 1);
}

void RedrawChangedRows(const CListView& list, const std::vector<bool>& changed) {
  const int rows = static_cast<int>(changed.size());
  const int top = std::max(0, list.GetTopIndex());
  // The row below the last whole one is partly on screen too.
  const int end = std::min(rows, top + list.GetCountPerPage() + 1);
  for (int first = top; first < end; ++first) {
    if (!changed[first]) continue;
    int last = first;
    while (last + 1 < end && changed[last + 1]) ++last;
    // One request for a run of rows: asking the list view to redraw items sends one
    // request to the window system per item.
    RECT run = list.GetItemBounds(first);
    run.bottom = list.GetItemBounds(last).bottom;
    run.left = 0;
    run.right = std::max<LONG>(run.right, list.ClientWidth());
    list.InvalidateArea(run);
    first = last;
  }
}
