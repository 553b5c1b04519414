/*
 * Reads the text of standard controls through ANSI messages and converts between UTF-8, UTF-16 and
 * decimal text. GetControlText chooses the messages by window class and, for a combo or list box,
 * finds the selected item first; FetchText then asks for the length before the text.
 */
#include "framework/ControlText.h"

#include <cstring>
#include <vector>

#include "framework/UnicodeText.h"

namespace {

std::string FetchText(HWND window, UINT lengthMessage, UINT textMessage, WPARAM index) {
  const LRESULT length = SendMessageA(window, lengthMessage, index, 0);
  if (length < 0) return std::string();
  // The reported length leaves out the terminator: for 5 the buffer gets 6 bytes.
  std::vector<char> text(static_cast<size_t>(length) + 1, 0);
  // WM_GETTEXT takes the buffer size, while the list messages take the item index and no size, so
  // the buffer must be large enough beforehand.
  if (textMessage == WM_GETTEXT)
    SendMessageA(window, textMessage, text.size(), reinterpret_cast<LPARAM>(text.data()));
  else
    SendMessageA(window, textMessage, index, reinterpret_cast<LPARAM>(text.data()));
  return std::string(text.data());
}

}  // namespace

std::optional<std::string> GetControlText(HWND window) {
  char className[260] = {};
  GetClassNameA(window, className, sizeof className - 1);
  // Upper case makes the comparisons below independent of how the class name is spelled.
  CharUpperBuffA(className, static_cast<DWORD>(std::strlen(className)));
  if (std::strcmp(className, "EDIT") == 0) return FetchText(window, WM_GETTEXTLENGTH, WM_GETTEXT, 0);
  if (std::strcmp(className, "COMBOBOX") == 0) {
    const LRESULT index = SendMessageA(window, CB_GETCURSEL, 0, 0);
    if (index == CB_ERR) return std::nullopt;
    return FetchText(window, CB_GETLBTEXTLEN, CB_GETLBTEXT, static_cast<WPARAM>(index));
  }
  if (std::strcmp(className, "LISTBOX") == 0) {
    const LRESULT index = SendMessageA(window, LB_GETCURSEL, 0, 0);
    if (index == LB_ERR) return std::nullopt;
    return FetchText(window, LB_GETTEXTLEN, LB_GETTEXT, static_cast<WPARAM>(index));
  }
  return std::nullopt;
}

// A Windows wide character is one UTF-16 unit.
static_assert(sizeof(wchar_t) == sizeof(char16_t), "wchar_t holds UTF-16");

std::wstring WideText(std::string_view bytes) {
  const std::u16string text = Utf16FromUtf8(bytes);
  return std::wstring(text.begin(), text.end());
}

std::string Utf8Text(const std::wstring& text) {
  return Utf8FromUtf16(std::u16string(text.begin(), text.end()));
}

std::string FormatUnsigned(uint32_t value) {
  // The largest value, 4294967295, has ten digits; the eleventh byte is the terminator.
  char text[11] = {};
  wsprintfA(text, "%u", value);
  return text;
}
