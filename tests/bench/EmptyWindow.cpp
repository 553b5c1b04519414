// The start-up baseline: the smallest complete window program, built like Tovarune
// (GUI subsystem, static, the same manifest) and with a main window of the same class
// settings and size, but nothing in it.
//   (no argument)      runs like a program: one window until it is closed
//   --start-once       reports the counter at entry and when the window is usable, exits
//   --repeat N         creates and destroys the window N times in this process and prints
//                      the start-up row of the benchmark table
#include <windows.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "PerfClock.h"

namespace {

constexpr char kClassName[] = "EmptyWindow";

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_DESTROY) {
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

struct EmptyWindow {
  HBRUSH brush = nullptr;
  HWND window = nullptr;

  bool Create(HINSTANCE instance) {
    brush = CreateSolidBrush(GetSysColor(COLOR_BTNFACE));
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    windowClass.hbrBackground = brush;
    windowClass.lpszClassName = kClassName;
    if (RegisterClassA(&windowClass) == 0) return false;
    window = CreateWindowExA(0, kClassName, "Empty", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CW_USEDEFAULT,
                             CW_USEDEFAULT, 745, 557, nullptr, nullptr, instance, nullptr);
    return window != nullptr;
  }

  void Destroy(HINSTANCE instance) {
    if (window != nullptr) DestroyWindow(window);
    perf::PumpPending();
    UnregisterClassA(kClassName, instance);
    DeleteObject(brush);
    window = nullptr;
    brush = nullptr;
  }
};

void RunMessageLoop() {
  MSG message;
  while (GetMessageA(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  const int64_t entry = perf::Now();
  const char* mode = __argc > 1 ? __argv[1] : "";
  EmptyWindow empty;

  if (std::strcmp(mode, "--repeat") == 0) {
    const int reps = __argc > 2 ? std::atoi(__argv[2]) : 300;
    std::vector<double> ms;
    for (int i = -10; i < reps; ++i) {  // ten unrecorded warm-up starts
      const int64_t start = perf::Now();
      if (!empty.Create(instance)) return 1;
      perf::PumpPending();
      const int64_t ready = perf::Now();
      empty.Destroy(instance);
      if (i >= 0) ms.push_back(perf::Milliseconds(ready - start));
    }
    perf::PrintRow("start-up, empty window (register, create, pump)", perf::Summarise(ms));
    return 0;
  }

  if (!empty.Create(instance)) return 1;
  if (std::strcmp(mode, "--start-once") == 0) {
    perf::PumpPending();
    perf::ReportStart(entry, perf::Now());
    PostMessageA(empty.window, WM_CLOSE, 0, 0);
  }
  RunMessageLoop();
  return 0;
}
