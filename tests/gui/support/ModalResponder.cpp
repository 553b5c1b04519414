#include "support/ModalResponder.h"

#include <algorithm>

namespace {

ModalResponder* current = nullptr;
constexpr int kFileNameCombo = 0x47C;  // the file-name box of the Explorer-style dialog
constexpr int kFileNameEdit = 0x480;   // the same in the old-style dialog
constexpr int kMessageText = 0xFFFF;   // the text of a message box

std::string WindowText(HWND window) {
  char text[2048] = {};
  GetWindowTextA(window, text, sizeof text);
  return text;
}

std::string ClassOf(HWND window) {
  char name[64] = {};
  GetClassNameA(window, name, sizeof name);
  return name;
}

// The box itself is not visible yet when it is activated; its children carry their own
// visibility.
bool Shown(HWND child) { return (GetWindowLongA(child, GWL_STYLE) & WS_VISIBLE) != 0; }

// The icon of a message box: the visible icon static, compared with the system icons.
BoxIcon IconOf(HWND box) {
  for (HWND child = GetWindow(box, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
    if ((GetWindowLongA(child, GWL_STYLE) & SS_TYPEMASK) != SS_ICON || !Shown(child)) continue;
    const std::string kind = ClassOf(child);
    if (kind != "Static" && kind != "STATIC") continue;
    HICON icon = reinterpret_cast<HICON>(SendMessageA(child, STM_GETICON, 0, 0));
    if (icon == nullptr) continue;
    if (icon == LoadIconA(nullptr, IDI_ERROR)) return BoxIcon::Error;
    if (icon == LoadIconA(nullptr, IDI_INFORMATION)) return BoxIcon::Information;
    if (icon == LoadIconA(nullptr, IDI_WARNING)) return BoxIcon::Warning;
    if (icon == LoadIconA(nullptr, IDI_QUESTION)) return BoxIcon::Question;
    return BoxIcon::Other;
  }
  return BoxIcon::None;
}

std::vector<int> ButtonsOf(HWND box) {
  std::vector<int> ids;
  for (HWND child = GetWindow(box, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
    if (ClassOf(child) != "Button" && ClassOf(child) != "BUTTON") continue;
    if (!Shown(child)) continue;
    const LONG type = GetWindowLongA(child, GWL_STYLE) & BS_TYPEMASK;
    if (type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON) ids.push_back(GetDlgCtrlID(child));
  }
  std::sort(ids.begin(), ids.end());
  return ids;
}

// The button that Enter would press: the one drawn as default.
int DefaultButtonOf(HWND box) {
  for (HWND child = GetWindow(box, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
    if (ClassOf(child) != "Button" && ClassOf(child) != "BUTTON") continue;
    if ((GetWindowLongA(child, GWL_STYLE) & BS_TYPEMASK) == BS_DEFPUSHBUTTON) return GetDlgCtrlID(child);
  }
  const LRESULT defId = SendMessageA(box, DM_GETDEFID, 0, 0);
  return HIWORD(defId) == DC_HASDEFID ? LOWORD(defId) : 0;
}

}  // namespace

ModalResponder::ModalResponder() {
  current = this;
  hook_ = SetWindowsHookExA(WH_CBT, Hook, nullptr, GetCurrentThreadId());
}

ModalResponder::~ModalResponder() {
  UnhookWindowsHookEx(hook_);
  if (current == this) current = nullptr;
}

void ModalResponder::ChooseFile(const std::string& path) { answers_.push_back({Answer::File, path, IDOK}); }
void ModalResponder::Cancel() { answers_.push_back({Answer::Button, std::string(), IDCANCEL}); }
void ModalResponder::Press(int buttonId) { answers_.push_back({Answer::Button, std::string(), buttonId}); }

LRESULT CALLBACK ModalResponder::Hook(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HCBT_ACTIVATE && current != nullptr) current->OnActivate(reinterpret_cast<HWND>(wParam));
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

void ModalResponder::OnActivate(HWND window) {
  if (ClassOf(window) != "#32770") return;
  if (std::find(handled_.begin(), handled_.end(), window) != handled_.end()) return;
  handled_.push_back(window);
  // Read and answer the box once its modal loop runs and it has finished setting itself
  // up (default button, focus): a thread timer fires from inside that loop.
  waiting_.push_back(window);
  SetTimer(nullptr, 0, 1, Tick);
}

void CALLBACK ModalResponder::Tick(HWND, UINT, UINT_PTR timer, DWORD) {
  KillTimer(nullptr, timer);
  if (current == nullptr) return;
  std::vector<HWND> waiting;
  waiting.swap(current->waiting_);
  for (HWND window : waiting)
    if (IsWindow(window)) current->Respond(window);
}

void ModalResponder::Respond(HWND window) {
  SeenBox box;
  box.caption = WindowText(window);
  HWND text = GetDlgItem(window, kMessageText);
  if (text != nullptr) box.text = WindowText(text);
  HWND fileName = GetDlgItem(window, kFileNameCombo);
  if (fileName == nullptr) fileName = GetDlgItem(window, kFileNameEdit);
  box.isFileDialog = fileName != nullptr;
  box.buttons = ButtonsOf(window);
  box.defaultButton = DefaultButtonOf(window);
  box.icon = IconOf(window);

  // With no answer scripted, back out as a person would who did not expect the box.
  Answer answer{Answer::Button, std::string(), IDCANCEL};
  if (!answers_.empty()) {
    answer = answers_.front();
    answers_.pop_front();
    box.answeredByScript = true;
  }
  seen_.push_back(box);

  if (answer.kind == Answer::File && fileName != nullptr) {
    SetWindowTextA(fileName, answer.path.c_str());
    PostMessageA(window, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
  } else if (answer.button == IDCANCEL && box.buttons.size() == 1) {
    PostMessageA(window, WM_COMMAND, MAKEWPARAM(box.buttons.front(), BN_CLICKED), 0);
  } else {
    PostMessageA(window, WM_COMMAND, MAKEWPARAM(answer.button, BN_CLICKED), 0);
  }
}
