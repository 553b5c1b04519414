// Typing from outside the program: this test exe, started a second time with
// --post-chars, posts WM_CHAR messages to a window of the first, so that the characters
// reach the window through the window system's queue and the program's message loop, as
// a keyboard's characters do, and not as a call on the test's own thread.
#pragma once

#include <windows.h>

#include <string>

namespace gui {

// When the exe was started as the posting helper, posts its characters and returns true
// with the helper's exit code; otherwise returns false and does nothing.
bool RunAsCharPoster(int argc, char** argv, int* exitCode);

// Starts the helper, which posts one WM_CHAR per UTF-16 unit of the text (a character
// outside the BMP as its two surrogates, as the system sends it), and waits until it
// has ended. False when the helper could not be started or failed.
bool PostCharsFromAnotherProcess(HWND window, const std::wstring& text);

}  // namespace gui
