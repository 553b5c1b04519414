// Answers the modal windows the program opens (file dialogs, message boxes) the way a
// person would, and records what each one showed. A thread-local CBT hook sees every new
// dialog-class window as it is activated and carries out the next scripted answer.
#pragma once

#include <windows.h>

#include <deque>
#include <string>
#include <vector>

enum class BoxIcon { None, Information, Error, Warning, Question, Other };

struct SeenBox {
  std::string caption;
  std::string text;          // the message text of a message box
  std::vector<int> buttons;  // ids of the visible push buttons
  int defaultButton = 0;     // DM_GETDEFID
  BoxIcon icon = BoxIcon::None;
  bool isFileDialog = false;
  bool answeredByScript = false;
  HWND owner = nullptr;       // the window it belongs to, if any
  bool ownerEnabled = false;  // whether that window still took input while it was up
};

class ModalResponder {
 public:
  ModalResponder();
  ~ModalResponder();
  ModalResponder(const ModalResponder&) = delete;
  ModalResponder& operator=(const ModalResponder&) = delete;

  // Scripted answers, used in order: one per modal window that opens.
  void ChooseFile(const std::string& path);  // type the path into a file dialog, press OK
  void Cancel();                             // press Cancel (or close)
  void Press(int buttonId);                  // press a message box button (IDOK, IDYES, ...)

  const std::vector<SeenBox>& Seen() const { return seen_; }
  const SeenBox& Last() const { return seen_.back(); }
  void ClearSeen() { seen_.clear(); }
  // Forgets the boxes seen and the windows already answered, so that a test that opens
  // hundreds of them does not keep a growing record (their handles are gone by then).
  void ForgetAnswered() {
    seen_.clear();
    handled_.clear();
  }
  size_t PendingAnswers() const { return answers_.size(); }
  // Boxes that stayed open after their answer and had to be closed.
  int StuckBoxes() const { return stuck_; }

 private:
  struct Answer {
    enum Kind { File, Button } kind;
    std::string path;
    int button;
  };
  static LRESULT CALLBACK Hook(int code, WPARAM wParam, LPARAM lParam);
  static void CALLBACK Tick(HWND, UINT, UINT_PTR timer, DWORD);
  void OnActivate(HWND window);
  void Forget(HWND window);
  void Service();
  void Respond(HWND window);

  struct AnsweredBox {
    HWND window;
    DWORD time;
  };

  HHOOK hook_ = nullptr;
  std::deque<Answer> answers_;
  std::vector<SeenBox> seen_;
  std::vector<HWND> handled_;
  std::vector<HWND> waiting_;
  std::vector<AnsweredBox> answered_;
  UINT_PTR timer_ = 0;
  int stuck_ = 0;
};
