// Moving text between controls and numbers.
#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The current text of an edit box, or the selected item's text of a combo box or list
// box; nothing for a box without selection or any other kind of window.
std::optional<std::string> GetControlText(HWND window);

// The UTF-8 bytes the program holds as the text of a Unicode window and back, converted
// by the program itself (each invalid byte shows as U+FFFD), never through a code page.
std::wstring WideText(std::string_view bytes);
std::string Utf8Text(const std::wstring& text);

// Decimal text of an unsigned value: no sign, no leading zeros, no grouping.
std::string FormatUnsigned(uint32_t value);
