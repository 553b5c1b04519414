/*
 * Posts characters to a window from a second process of the same exe. PostCharsFromAnotherProcess
 * encodes the window handle and the text on a command line, and RunAsCharPoster decodes them in
 * the child, so the two must agree on the format. Success or failure comes back as the child's
 * exit code.
 */
#include "support/CharPoster.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace gui {
namespace {

constexpr char kPostChars[] = "--post-chars";

// The units as hexadecimal numbers between commas: the command line stays ASCII.
bool PostUnits(HWND window, const char* units) {
  while (*units != '\0') {
    char* end = nullptr;
    const unsigned long unit = std::strtoul(units, &end, 16);
    // No digits at this position, or a refused post, ends the run as a failure; the units posted
    // before it stay in the queue.
    if (end == units || !PostMessageW(window, WM_CHAR, unit, 1)) return false;
    units = *end == ',' ? end + 1 : end;
  }
  return true;
}

}  // namespace

// Has to run before the test framework sees the arguments. For window 0x1a2b and text "Ab" they
// are the exe, --post-chars, 1a2b and 41,62.
bool RunAsCharPoster(int argc, char** argv, int* exitCode) {
  if (argc != 4 || std::strcmp(argv[1], kPostChars) != 0) return false;
  HWND window = reinterpret_cast<HWND>(static_cast<UINT_PTR>(std::strtoul(argv[2], nullptr, 16)));
  *exitCode = PostUnits(window, argv[3]) ? 0 : 1;
  return true;
}

bool PostCharsFromAnotherProcess(HWND window, const std::wstring& text) {
  char self[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, self, sizeof self);
  // The quotes keep an exe path with spaces together as one argument.
  std::string command = std::string("\"") + self + "\" " + kPostChars + " ";
  char number[16];
  std::snprintf(number, sizeof number, "%lx ",
                static_cast<unsigned long>(reinterpret_cast<UINT_PTR>(window)));
  command += number;
  for (size_t i = 0; i < text.size(); ++i) {
    std::snprintf(number, sizeof number, i == 0 ? "%x" : ",%x", static_cast<unsigned>(text[i]));
    command += number;
  }
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  std::vector<char> line(command.begin(), command.end());
  line.push_back('\0');
  if (!CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
    return false;
  // This thread handles no messages while it waits. That causes no deadlock, because PostMessageW
  // doesn't wait for the receiver; the characters stay queued until the test pumps.
  const bool ended = WaitForSingleObject(process.hProcess, 60000) == WAIT_OBJECT_0;
  DWORD exitCode = 1;
  GetExitCodeProcess(process.hProcess, &exitCode);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return ended && exitCode == 0;
}

}  // namespace gui
