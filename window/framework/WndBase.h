// The root of every window object of the program: the window handle and the handlers of
// the window messages that the application routes to it.
#pragma once

#include <windows.h>

#include <cstdint>

// Where a window is placed: an origin and a size (not two corners).
struct CPlacement {
  int32_t x;
  int32_t y;
  int32_t width;
  int32_t height;
};

class CWndBase {
 public:
  CWndBase() = default;
  CWndBase(const CWndBase&) = delete;
  CWndBase& operator=(const CWndBase&) = delete;
  virtual ~CWndBase() = default;

  virtual int32_t Create(HINSTANCE instance, HWND parent, const CPlacement& placement) = 0;
  virtual LRESULT OnCreate(CREATESTRUCTA* /*creation*/) { return 0; }
  virtual void OnClose() {}
  virtual void OnDestroy() {}
  virtual void OnCommand(WPARAM /*wParam*/, LPARAM /*lParam*/) {}
  virtual void OnNotify(NMHDR* /*header*/) {}
  virtual void OnPaint(HDC /*dc*/, PAINTSTRUCT* /*paint*/) {}

  HWND Handle() const { return hwnd_; }

 protected:
  HWND hwnd_ = nullptr;
};
