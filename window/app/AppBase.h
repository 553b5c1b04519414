// The application main-window base: registers the window class, creates the main window,
// runs the message loop and routes every window message either to the application or to
// the child component that the message belongs to. The main window is no dialog, but the
// loop hands its keys to the dialog manager, so Tab, Shift+Tab, Enter and the arrow keys
// work among its controls as they do in a dialog.
#pragma once

#include <windows.h>

#include <shellapi.h>

#include "framework/CompMgrBase.h"
#include "framework/WndBase.h"

class CAppBase : public CWndBase {
 public:
  static constexpr uint32_t kFirstControlId = 5016;

  CAppBase() = default;
  ~CAppBase() override;

  // Creates the main window, lets the application start its work (OnStarted) and runs
  // the message loop until the window is closed. Returns 0 then, or -1 when the class
  // cannot be registered or no window results.
  int32_t Create(HINSTANCE instance, HWND parent, const CPlacement& placement) override;
  // The first half of Create: registration and the main window, without the loop.
  int32_t CreateMainWindow(HINSTANCE instance, HWND parent, const CPlacement& placement);
  int32_t RunMessageLoop();
  // One message as the loop handles it: a shortcut of the accelerator table becomes its
  // menu command, a key of the dialog manager moves the focus or presses a button, and
  // everything else is translated and dispatched.
  void HandleMessage(MSG& message);

  // Once the main window is on screen, before the loop runs.
  virtual void OnStarted() {}
  void OnClose() override;
  void OnDestroy() override;
  // Windows asks whether the session (a sign-out, a shutdown) may end: true lets it.
  virtual bool OnQueryEndSession() { return true; }
  // The session ends (asked and agreed by every program): the window goes at once, without
  // a question, as a close would go once nothing is left to ask.
  void OnEndSession();
  // Before a menu of the menu bar opens (or a shortcut of one is used): the chance to
  // enable and grey its items.
  virtual void OnInitMenu(HMENU /*menu*/) {}
  // A file list dropped on the main window (which accepts files once the application asks
  // for them); the list is released afterwards.
  virtual void OnDropFiles(HDROP /*files*/) {}
  // The control that Enter presses while the focus is on the given control; 0 for none.
  virtual int DefaultButtonFor(HWND /*focus*/) const { return 0; }

  CCompMgrBase& Components() { return components_; }
  const CCompMgrBase& Components() const { return components_; }
  uint32_t NextControlId() const { return nextControlId_; }

 protected:
  // Hands out the next control identifier, in creation order.
  uint32_t TakeControlId() { return nextControlId_++; }
  HINSTANCE Instance() const { return instance_; }
  // The shortcuts of the menu commands; the application base destroys the table.
  void UseAccelerators(HACCEL table) { accelerators_ = table; }

 private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT Dispatch(UINT message, WPARAM wParam, LPARAM lParam);
  void Centre() const;
  // The main window gives the focus back to the control that had it when the window was
  // deactivated (by a message box, a dialog or another program), as a dialog does.
  void RememberFocus();
  void RestoreFocus() const;
  void MoveFocus(WPARAM wParam, LPARAM lParam) const;

  uint32_t nextControlId_ = kFirstControlId;
  HBRUSH background_ = nullptr;
  HINSTANCE instance_ = nullptr;
  ATOM windowClass_ = 0;
  HACCEL accelerators_ = nullptr;
  HWND lastFocus_ = nullptr;
  CCompMgrBase components_;
};
