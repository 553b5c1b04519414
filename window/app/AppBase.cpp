#include "app/AppBase.h"

#include <commctrl.h>
#include <shellapi.h>

namespace {
constexpr char kClassName[] = "CAppTvr";
constexpr char kTitle[] = "Tovarune(Nintendo DS)";
// Written once, at WM_CREATE, and read only by the window procedure on the same thread.
CAppBase* application = nullptr;
}  // namespace

CAppBase::~CAppBase() {
  if (hwnd_ != nullptr && IsWindow(hwnd_)) DestroyWindow(hwnd_);
  if (application == this) application = nullptr;
  if (windowClass_ != 0) UnregisterClassA(kClassName, instance_);
  if (background_ != nullptr) DeleteObject(background_);
  if (accelerators_ != nullptr) DestroyAcceleratorTable(accelerators_);
}

int32_t CAppBase::Create(HINSTANCE instance, HWND parent, const CPlacement& placement) {
  if (CreateMainWindow(instance, parent, placement) != 0) return -1;
  OnStarted();
  return RunMessageLoop();
}

int32_t CAppBase::CreateMainWindow(HINSTANCE instance, HWND parent, const CPlacement& placement) {
  instance_ = instance;
  background_ = CreateSolidBrush(GetSysColor(COLOR_BTNFACE));
  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = WindowProc;
  windowClass.hInstance = instance_;
  windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  windowClass.hbrBackground = background_;
  windowClass.lpszClassName = kClassName;
  windowClass_ = RegisterClassA(&windowClass);
  if (windowClass_ == 0) return -1;
  HWND window =
      CreateWindowExA(0, kClassName, kTitle, WS_OVERLAPPEDWINDOW | WS_VISIBLE, placement.x, placement.y,
                      placement.width, placement.height, parent, nullptr, instance_, this);
  return window != nullptr ? 0 : -1;
}

int32_t CAppBase::RunMessageLoop() {
  MSG message;
  // The wide calls: an ANSI loop would hand every typed or posted character to the name
  // box through the keyboard layout's code page, which holds no Japanese under a Western
  // layout and no character outside the BMP under any. The other windows, all ANSI ones,
  // still get theirs converted, by DispatchMessageW.
  while (GetMessageW(&message, nullptr, 0, 0) > 0) HandleMessage(message);
  return 0;
}

void CAppBase::HandleMessage(MSG& message) {
  // Only the main window's own messages: a dialog or message box runs a loop of its own.
  const bool ours = hwnd_ != nullptr && (message.hwnd == hwnd_ || IsChild(hwnd_, message.hwnd));
  if (ours && accelerators_ != nullptr && TranslateAcceleratorW(hwnd_, accelerators_, &message)) return;
  if (ours && IsDialogMessageW(hwnd_, &message)) return;  // it dispatches what it does not use
  TranslateMessage(&message);
  DispatchMessageW(&message);
}

void CAppBase::OnClose() { DestroyWindow(hwnd_); }

void CAppBase::OnEndSession() { DestroyWindow(hwnd_); }

void CAppBase::OnDestroy() { PostQuitMessage(0); }

void CAppBase::RememberFocus() {
  HWND focus = GetFocus();
  if (focus != nullptr && IsChild(hwnd_, focus)) lastFocus_ = focus;
}

void CAppBase::RestoreFocus() const {
  HWND target = lastFocus_;
  // A control that is gone or now disabled gives way to the first one Tab reaches.
  if (target == nullptr || !IsWindow(target) || !IsChild(hwnd_, target) || !IsWindowEnabled(target))
    target = GetNextDlgTabItem(hwnd_, nullptr, FALSE);
  if (target != nullptr) SetFocus(target);
}

// WM_NEXTDLGCTL, which the dialog manager sends for the arrow keys among buttons and
// check boxes: a window to focus, or the next or previous tab stop.
void CAppBase::MoveFocus(WPARAM wParam, LPARAM lParam) const {
  HWND target = LOWORD(lParam) != 0 ? reinterpret_cast<HWND>(wParam)
                                    : GetNextDlgTabItem(hwnd_, GetFocus(), wParam != 0 ? TRUE : FALSE);
  if (target != nullptr && IsChild(hwnd_, target)) SetFocus(target);
}

void CAppBase::Centre() const {
  RECT window;
  GetWindowRect(hwnd_, &window);
  const int32_t x = (GetSystemMetrics(SM_CXSCREEN) + window.left - window.right) / 2;
  const int32_t y = (GetSystemMetrics(SM_CYSCREEN) + window.top - window.bottom) / 2;
  SetWindowPos(hwnd_, nullptr, x, y, 0, 0, SWP_NOSIZE);
}

LRESULT CALLBACK CAppBase::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CREATE) {
    application = static_cast<CAppBase*>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams);
    application->hwnd_ = window;
  }
  if (application == nullptr || application->hwnd_ != window)
    return DefWindowProcA(window, message, wParam, lParam);
  return application->Dispatch(message, wParam, lParam);
}

LRESULT CAppBase::Dispatch(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE:
      Centre();
      return OnCreate(reinterpret_cast<CREATESTRUCTA*>(lParam));
    case WM_DESTROY:
      OnDestroy();
      hwnd_ = nullptr;
      return 0;
    case WM_PAINT: {
      PAINTSTRUCT paint{};
      HDC dc = BeginPaint(hwnd_, &paint);
      OnPaint(dc, &paint);
      EndPaint(hwnd_, &paint);
      return 0;
    }
    case WM_CLOSE:
      OnClose();
      return 0;
    case WM_QUERYENDSESSION:
      return OnQueryEndSession() ? TRUE : FALSE;
    case WM_ENDSESSION:
      // wParam FALSE: the session goes on (this or another program refused), and so does
      // the window.
      if (wParam != FALSE) OnEndSession();
      return 0;
    case WM_INITMENU:
      OnInitMenu(reinterpret_cast<HMENU>(wParam));
      return 0;
    case WM_DROPFILES: {
      HDROP files = reinterpret_cast<HDROP>(wParam);
      OnDropFiles(files);
      DragFinish(files);
      return 0;
    }
    case WM_ACTIVATE:
      if (LOWORD(wParam) == WA_INACTIVE) RememberFocus();
      return DefWindowProcA(hwnd_, message, wParam, lParam);
    case WM_SETFOCUS:
      RestoreFocus();
      return 0;
    case WM_NEXTDLGCTL:
      MoveFocus(wParam, lParam);
      return 0;
    case DM_GETDEFID: {
      const int button = DefaultButtonFor(GetFocus());
      return button != 0 ? MAKELRESULT(button, DC_HASDEFID) : 0;
    }
    case WM_NOTIFY: {
      NMHDR* header = reinterpret_cast<NMHDR*>(lParam);
      CCompBase* component = components_.FindByWindow(header->hwndFrom);
      // Custom draw is answered by the component whose control asks; every other
      // notification is answered with 0, whatever its handler did.
      if (header->code == NM_CUSTOMDRAW) return component != nullptr ? component->OnCustomDraw(header) : 0;
      if (component != nullptr)
        component->OnNotify(header);
      else
        OnNotify(header);
      return 0;
    }
    case WM_COMMAND:
      if (CCompBase* component = components_.FindById(LOWORD(wParam)))
        component->OnCommand(wParam, lParam);
      else
        OnCommand(wParam, lParam);
      return 0;
    default:
      return DefWindowProcA(hwnd_, message, wParam, lParam);
  }
}
