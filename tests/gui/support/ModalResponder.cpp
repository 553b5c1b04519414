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
  if (timer_ != 0) KillTimer(nullptr, timer_);
  if (current == this) current = nullptr;
}

void ModalResponder::ChooseFile(const std::string& path) { answers_.push_back({Answer::File, path, IDOK}); }
void ModalResponder::Cancel() { answers_.push_back({Answer::Button, std::string(), IDCANCEL}); }
void ModalResponder::Press(int buttonId) { answers_.push_back({Answer::Button, std::string(), buttonId}); }

LRESULT CALLBACK ModalResponder::Hook(int code, WPARAM wParam, LPARAM lParam) {
  if (current != nullptr) {
    if (code == HCBT_ACTIVATE) current->OnActivate(reinterpret_cast<HWND>(wParam));
    // Window handles are used again once a window is gone: forget a closed box, so that a
    // later box that happens to get its handle is answered too.
    if (code == HCBT_DESTROYWND) current->Forget(reinterpret_cast<HWND>(wParam));
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

void ModalResponder::OnActivate(HWND window) {
  // Under Wine, activating a window of another program (another test run on the same
  // display) can reach this thread's hook too; answer only this thread's own boxes.
  if (GetWindowThreadProcessId(window, nullptr) != GetCurrentThreadId()) return;
  if (ClassOf(window) != "#32770") return;
  if (std::find(handled_.begin(), handled_.end(), window) != handled_.end()) return;
  handled_.push_back(window);
  // Read and answer the box once its modal loop runs and it is on screen, set up with its
  // default button and focus: a thread timer fires from inside that loop.
  waiting_.push_back(window);
  if (timer_ == 0) timer_ = SetTimer(nullptr, 0, 10, Tick);
}

void ModalResponder::Forget(HWND window) {
  handled_.erase(std::remove(handled_.begin(), handled_.end(), window), handled_.end());
  waiting_.erase(std::remove(waiting_.begin(), waiting_.end(), window), waiting_.end());
  answered_.erase(std::remove_if(answered_.begin(), answered_.end(),
                                 [window](const AnsweredBox& box) { return box.window == window; }),
                  answered_.end());
}

void CALLBACK ModalResponder::Tick(HWND, UINT, UINT_PTR timer, DWORD) {
  if (current == nullptr) {
    KillTimer(nullptr, timer);
    return;
  }
  current->Service();
}

void ModalResponder::Service() {
  // Answer every box that is ready. Answering can open another box (Windows asks before
  // replacing a file) whose own loop calls back in here, so take one box at a time.
  for (;;) {
    HWND ready = nullptr;
    waiting_.erase(std::remove_if(waiting_.begin(), waiting_.end(), [](HWND w) { return !IsWindow(w); }),
                   waiting_.end());
    for (auto it = waiting_.begin(); it != waiting_.end(); ++it) {
      if (IsWindowVisible(*it)) {
        ready = *it;
        waiting_.erase(it);
        break;
      }
    }
    if (ready == nullptr) break;
    answered_.push_back({ready, GetTickCount()});
    Respond(ready);
  }
  // A box still open and usable long after its answer was answered wrongly: close it, so
  // that the test fails instead of hanging.
  answered_.erase(std::remove_if(answered_.begin(), answered_.end(),
                                 [](const AnsweredBox& box) { return !IsWindow(box.window); }),
                  answered_.end());
  for (AnsweredBox& box : answered_) {
    if (GetTickCount() - box.time < 5000 || !IsWindowEnabled(box.window)) continue;
    box.time = GetTickCount();
    ++stuck_;
    PostMessageA(box.window, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
  }
  if (waiting_.empty() && answered_.empty() && timer_ != 0) {
    KillTimer(nullptr, timer_);
    timer_ = 0;
  }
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
  box.owner = GetWindow(window, GW_OWNER);
  box.ownerEnabled = box.owner != nullptr && IsWindowEnabled(box.owner);

  // With no answer scripted, back out as a person would who did not expect the box.
  Answer answer{Answer::Button, std::string(), IDCANCEL};
  if (!answers_.empty()) {
    answer = answers_.front();
    answers_.pop_front();
    box.answeredByScript = true;
  }
  seen_.push_back(box);

  // Typing and pressing happen in one go: nothing the dialog does meanwhile (its file list
  // filling in and selecting an item) can replace the typed name before OK reads it.
  if (answer.kind == Answer::File && fileName != nullptr) {
    SetWindowTextA(fileName, answer.path.c_str());
    SendMessageA(window, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
  } else if (answer.button == IDCANCEL && box.buttons.size() == 1) {
    SendMessageA(window, WM_COMMAND, MAKEWPARAM(box.buttons.front(), BN_CLICKED), 0);
  } else {
    SendMessageA(window, WM_COMMAND, MAKEWPARAM(answer.button, BN_CLICKED), 0);
  }
}
