#include "app/AppBase.h"

#include <commctrl.h>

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
}

int32_t CAppBase::Create(HINSTANCE instance, HWND parent, const CPlacement& placement) {
  if (CreateMainWindow(instance, parent, placement) != 0) return -1;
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
  // still get theirs converted, now by DispatchMessageW.
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return 0;
}

void CAppBase::OnClose() { DestroyWindow(hwnd_); }

void CAppBase::OnDestroy() { PostQuitMessage(0); }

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
