// The font every control of the main window is given.
#pragma once

#include <windows.h>

// The stock system font's description with a character-cell height of 8, on a face that
// can draw the program's Japanese texts and the simplified Chinese forms of a few labels.
// The caller owns the font.
HFONT MakeControlFont();
