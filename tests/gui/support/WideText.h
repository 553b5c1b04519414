// The UTF-16 form of a UTF-8 text, for the wide calls that check glyphs character by
// character. Invalid UTF-8 gives an empty text.
#pragma once

#include <windows.h>

#include <string>

namespace gui {

inline std::wstring Utf16(const std::string& text) {
  const int length =
      MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), int(text.size()), nullptr, 0);
  std::wstring wide(static_cast<size_t>(length), L'\0');
  MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), int(text.size()), wide.data(), length);
  return wide;
}

}  // namespace gui
