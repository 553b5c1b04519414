/*
 * Creates and reads the Unicode edit box, and fills, hit-tests and lays out list views. Each call
 * works on the handle in hwnd_, which Create stores before it runs OnCreated, so an override of
 * OnCreated can already send messages to its control.
 */
#include "framework/Controls.h"

int32_t CUnicodeEditBox::Create(HINSTANCE instance, HWND parent, const CPlacement& placement) {
  // As the base creates its controls, with the wide call.
  const char* caption = Text();
  const std::wstring wideCaption = WideText(caption != nullptr ? caption : "");
  hwnd_ = CreateWindowExW(ExStyle(), WideText(ClassName()).c_str(),
                          caption != nullptr ? wideCaption.c_str() : nullptr, Style(), placement.x,
                          placement.y, placement.width, placement.height, parent,
                          reinterpret_cast<HMENU>(static_cast<UINT_PTR>(ControlId())), instance, nullptr);
  OnCreated();
  return 0;
}

std::wstring CUnicodeEditBox::GetText() const {
  std::wstring text(static_cast<size_t>(GetWindowTextLengthW(hwnd_)) + 1, L'\0');
  // The call returns the units copied without the terminator, so "abc" is read into four units and
  // cut to three.
  text.resize(static_cast<size_t>(GetWindowTextW(hwnd_, text.data(), static_cast<int>(text.size()))));
  return text;
}

void CListView::InsertColumn(int index, const char* header, int width) const {
  LVCOLUMNA column{};
  column.mask = LVCF_FMT | LVCF_WIDTH | LVCF_TEXT;
  column.fmt = LVCFMT_LEFT;
  column.cx = width;
  // The structure also serves for reading a column, hence the non-const pointer; inserting only
  // reads the text.
  column.pszText = const_cast<char*>(header);
  SendMessageA(hwnd_, LVM_INSERTCOLUMNA, index, reinterpret_cast<LPARAM>(&column));
}

int CListView::InsertItem(int index, const char* text) const {
  LVITEMA item{};
  item.mask = LVIF_TEXT;
  item.iItem = index;
  item.pszText = const_cast<char*>(text);
  return static_cast<int>(SendMessageA(hwnd_, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item)));
}

int CListView::HitTest(POINT at, UINT* flags) const {
  LVHITTESTINFO hit{};
  hit.pt = at;
  const int item = static_cast<int>(SendMessageA(hwnd_, LVM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)));
  // The flags tell which part of the row was hit, such as the tick box.
  if (flags != nullptr) *flags = hit.flags;
  return item;
}

void CListView::LayOutBeforeShown() const {
  if (hwnd_ == nullptr) return;
  HDC screen = GetDC(hwnd_);
  HDC memory = CreateCompatibleDC(screen);
  // Made from the screen's context because a new memory context is monochrome.
  HBITMAP pixel = CreateCompatibleBitmap(screen, 1, 1);
  ReleaseDC(hwnd_, screen);
  // If either object could not be made, the early layout is skipped and both are still released
  // below.
  if (memory != nullptr && pixel != nullptr) {
    HGDIOBJ previous = SelectObject(memory, pixel);
    SendMessageA(hwnd_, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(memory), PRF_CLIENT);
    // A bitmap cannot be deleted while selected into a context, so the previous one goes back
    // first.
    SelectObject(memory, previous);
  }
  if (pixel != nullptr) DeleteObject(pixel);
  if (memory != nullptr) DeleteDC(memory);
}
