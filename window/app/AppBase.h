// The application main-window base: registers the window class, creates the main window,
// runs the message loop and routes every window message either to the application or to
// the child component that the message belongs to.
#pragma once

#include "framework/CompMgrBase.h"
#include "framework/WndBase.h"

class CAppBase : public CWndBase {
 public:
  static constexpr uint32_t kFirstControlId = 5016;

  CAppBase() = default;
  ~CAppBase() override;

  // Creates the main window and runs the message loop until the window is closed.
  // Returns 0 then, or -1 when the class cannot be registered or no window results.
  int32_t Create(HINSTANCE instance, HWND parent, const CPlacement& placement) override;
  // The first half of Create: registration and the main window, without the loop.
  int32_t CreateMainWindow(HINSTANCE instance, HWND parent, const CPlacement& placement);
  static int32_t RunMessageLoop();

  void OnClose() override;
  void OnDestroy() override;

  CCompMgrBase& Components() { return components_; }
  const CCompMgrBase& Components() const { return components_; }
  uint32_t NextControlId() const { return nextControlId_; }

 protected:
  // Hands out the next control identifier, in creation order.
  uint32_t TakeControlId() { return nextControlId_++; }
  HINSTANCE Instance() const { return instance_; }

 private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT Dispatch(UINT message, WPARAM wParam, LPARAM lParam);
  void Centre() const;

  uint32_t nextControlId_ = kFirstControlId;
  HBRUSH background_ = nullptr;
  HINSTANCE instance_ = nullptr;
  ATOM windowClass_ = 0;
  CCompMgrBase components_;
};
