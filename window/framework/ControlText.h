// Moving text between controls and numbers.
#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>

// The current text of an edit box, or the selected item's text of a combo box or list
// box; nothing for a box without selection or any other kind of window.
std::optional<std::string> GetControlText(HWND window);

// Decimal text of an unsigned value: no sign, no leading zeros, no grouping.
std::string FormatUnsigned(uint32_t value);
