// The question before edits are lost: closing the window or opening another file after
// the document has changed asks whether to save, and each answer does what it says;
// nothing asks when nothing would be lost.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/ControlIds.h"
#include "support/AppFixture.h"
#include "support/ControlInput.h"
#include "support/MemberFixture.h"

namespace gui {
namespace {

namespace id = controlid;

constexpr uint32_t kMoneyOffset = 11448;
constexpr int kMoneyMaxRow = 3;  // "お金Max" in the settings list
constexpr const char* kQuestion = "変更が保存されていません\n保存しますか";

class UnsavedChanges : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    original_ = SaveImage();
    // Money within its limit, so that deciding the shown value writes the same bytes.
    for (int i = 0; i < 4; ++i) original_[kMoneyOffset + i] = static_cast<unsigned char>(1234567u >> (8 * i));
    StoreAreaChecksum(original_, 0);
    path_ = WriteSave("a.SAV", original_);
    other_ = SaveImage(0, 65536, 99);
    otherPath_ = WriteSave("b.SAV", other_);
    Open(path_);
  }

  void DecideMoney(const std::string& typed) const {
    SelectListItem(id::kPartyValueList, 0);
    TypeText(Control(id::kPartyValueBox), typed);
    Click(id::kPartyValueDecide);
  }
  uint32_t Money() const { return App().Document().ReadValue(kMoneyOffset, 4); }
  void Close() const { SendMessageA(Main(), WM_CLOSE, 0, 0); }
  bool Closed() const { return !IsWindow(window_); }
  int Questions() const {
    int asked = 0;
    for (const SeenBox& box : responder.Seen()) asked += box.caption == "確認" && box.text == kQuestion;
    return asked;
  }
  // Closes, answering キャンセル if asked: whether the question came and kept the window.
  bool ClosingAsks() {
    window_ = Main();
    responder.ClearSeen();
    responder.Press(IDCANCEL);
    Close();
    return Questions() == 1 && !Closed();
  }
  // A box that came up without a scripted answer (an open dialog where none belongs).
  bool AnyUnexpectedBox() const {
    for (const SeenBox& box : responder.Seen())
      if (!box.answeredByScript) return true;
    return false;
  }

  std::vector<unsigned char> original_;
  std::vector<unsigned char> other_;
  std::string path_;
  std::string otherPath_;
  HWND window_ = nullptr;
};

TEST_F(UnsavedChanges, TheQuestionIsTheWindowsOwnWithSaveAsItsDefault) {
  DecideMoney("500");
  responder.ClearSeen();
  responder.Press(IDCANCEL);
  Close();
  ASSERT_EQ(responder.Seen().size(), 1u);
  const SeenBox& box = responder.Last();
  EXPECT_EQ(box.caption, "確認");
  EXPECT_EQ(box.text, kQuestion);
  EXPECT_EQ(box.buttons, (std::vector<int>{IDCANCEL, IDYES, IDNO}));
  EXPECT_EQ(box.defaultButton, IDYES);
  EXPECT_EQ(box.icon, BoxIcon::Warning);
  EXPECT_EQ(box.owner, Main());
}

// Each answer, on closing and on opening another file.
struct Answer {
  const char* name;
  std::function<void(ModalResponder&, const std::string& out)> script;
  bool documentGoes;  // the window closes, or the other file opens
  bool saved;         // the edit reached the file chosen in the save dialog
};

const Answer kAnswers[] = {
    {"no", [](ModalResponder& r, const std::string&) { r.Press(IDNO); }, true, false},
    {"cancel", [](ModalResponder& r, const std::string&) { r.Press(IDCANCEL); }, false, false},
    {"yes", [](ModalResponder& r, const std::string& out) { r.Press(IDYES), r.ChooseFile(out); }, true, true},
    {"yesThenCancelTheSaveDialog", [](ModalResponder& r, const std::string&) { r.Press(IDYES), r.Cancel(); },
     false, false},
};

class EachAnswer : public UnsavedChanges, public ::testing::WithParamInterface<Answer> {};

TEST_P(EachAnswer, OnClosing) {
  const Answer& answer = GetParam();
  window_ = Main();
  DecideMoney("500");
  const std::string out = TempPath("out.SAV");
  answer.script(responder, out);
  Close();
  EXPECT_EQ(Questions(), 1);
  EXPECT_EQ(Closed(), answer.documentGoes);
  EXPECT_EQ(FileExists(out), answer.saved);
  if (answer.saved) {
    EXPECT_EQ(ReadLe(ReadFileBytes(out), kMoneyOffset, 4), 500u);
  }
  EXPECT_EQ(ReadFileBytes(path_), original_) << "the opened file itself is never written";
  if (!answer.documentGoes) {
    EXPECT_EQ(Money(), 500u) << "the edit is still there";
    // Still unsaved, so a second close asks again.
    responder.Press(IDCANCEL);
    Close();
    EXPECT_EQ(Questions(), 2);
  }
}

TEST_P(EachAnswer, OnOpeningAnotherFile) {
  const Answer& answer = GetParam();
  DecideMoney("500");
  const std::string out = TempPath("out.SAV");
  answer.script(responder, out);
  if (answer.documentGoes) {
    responder.ChooseFile(otherPath_);
    responder.Press(IDOK);  // "読み込み"
  }
  Menu(5000);
  EXPECT_EQ(Questions(), 1);
  EXPECT_EQ(FileExists(out), answer.saved);
  if (answer.documentGoes) {
    EXPECT_EQ(DocumentBytes(), other_);
    // The open clears the state: closing now asks nothing.
    window_ = Main();
    Close();
    EXPECT_TRUE(Closed());
    EXPECT_EQ(Questions(), 1);
  } else {
    EXPECT_EQ(Money(), 500u) << "the edited document stays";
    EXPECT_EQ(App().Document().FileSize(), original_.size());
  }
  EXPECT_FALSE(AnyUnexpectedBox()) << "no open dialog after keeping the document";
}

// Signing out or shutting down, as Windows does it: WM_QUERYENDSESSION to ask, then
// WM_ENDSESSION with whether the session ends (every program agreed) or goes on.
TEST_P(EachAnswer, OnTheEndOfTheSession) {
  const Answer& answer = GetParam();
  window_ = Main();
  DecideMoney("500");
  const std::string out = TempPath("out.SAV");
  answer.script(responder, out);
  const LRESULT mayEnd = SendMessageA(Main(), WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF);
  EXPECT_EQ(mayEnd != FALSE, answer.documentGoes);
  EXPECT_EQ(Questions(), 1);
  EXPECT_EQ(FileExists(out), answer.saved);
  if (answer.saved) {
    EXPECT_EQ(ReadLe(ReadFileBytes(out), kMoneyOffset, 4), 500u);
  }
  SendMessageA(Main(), WM_ENDSESSION, mayEnd, ENDSESSION_LOGOFF);
  EXPECT_EQ(Questions(), 1) << "the end itself asks nothing more";
  EXPECT_EQ(Closed(), answer.documentGoes);
  if (answer.documentGoes) {
    MSG quit;
    EXPECT_TRUE(PeekMessageA(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) << "the program ends";
  } else {
    EXPECT_EQ(Money(), 500u) << "the edit is still there";
  }
}

INSTANTIATE_TEST_SUITE_P(Answers, EachAnswer, ::testing::ValuesIn(kAnswers),
                         [](const ::testing::TestParamInfo<Answer>& info) {
                           return std::string(info.param.name);
                         });

// Every way the window changes the document makes closing ask.
class EditingTest : public UnsavedChanges {
 public:
  void MemberDecide() {
    SelectListItem(id::kMemberList, 0);
    TypeText(Control(id::kName), "NEW");
    Click(id::kMemberDecide);
  }
  void PartyValueDecide() { DecideMoney("500"); }
  void AreaCopy() {
    responder.Press(IDOK);
    Menu(5012);
  }
  // The ticked commands run into the document before the save dialog, which is cancelled.
  void TicksOfACancelledSave() {
    ClickTickBox(Control(id::kSettingsList), kMoneyMaxRow);
    responder.Cancel();
    Menu(5013);
  }
};

struct Edit {
  const char* name;
  void (EditingTest::*make)();
};

class EachEdit : public EditingTest, public ::testing::WithParamInterface<Edit> {};

TEST_P(EachEdit, MakesClosingAsk) {
  (this->*GetParam().make)();
  EXPECT_TRUE(ClosingAsks());
}

INSTANTIATE_TEST_SUITE_P(
    Edits, EachEdit,
    ::testing::Values(Edit{"memberDecide", &EditingTest::MemberDecide},
                      Edit{"partyValueDecide", &EditingTest::PartyValueDecide},
                      Edit{"areaCopy", &EditingTest::AreaCopy},
                      Edit{"ticksOfACancelledSave", &EditingTest::TicksOfACancelledSave}),
    [](const ::testing::TestParamInfo<Edit>& info) { return std::string(info.param.name); });

TEST_F(UnsavedChanges, NothingAsksWhenNothingWouldBeLost) {
  struct Case {
    const char* what;
    std::function<void()> before;
  };
  const Case cases[] = {
      {"nothing changed since the open", [] {}},
      {"only ticks", [&] { ClickTickBox(Control(id::kSettingsList), kMoneyMaxRow); }},
      {"a value decided as it was", [&] { DecideMoney(std::to_string(Money())); }},
      {"an edit saved",
       [&] {
         DecideMoney("500");
         SaveAs(TempPath("saved.SAV"));
       }},
      {"an edit undone by hand",
       [&] {
         const uint32_t money = Money();
         DecideMoney("500");
         DecideMoney(std::to_string(money));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Reopening asks nothing either, and starts the next case afresh.
    responder.ClearSeen();
    c.before();
    const size_t seen = responder.Seen().size();
    Open(path_);
    EXPECT_EQ(Questions(), 0);
    EXPECT_EQ(responder.Seen().size(), seen + 2) << "the open dialog and 読み込み only";
    // Unticks, so the ticks do not run into the next case's open.
    if (StateImage(Control(id::kSettingsList), kMoneyMaxRow) == 2u)
      ClickTickBox(Control(id::kSettingsList), kMoneyMaxRow);
  }
  window_ = Main();
  responder.ClearSeen();
  Close();
  EXPECT_TRUE(Closed());
  EXPECT_TRUE(responder.Seen().empty());
}

TEST_F(UnsavedChanges, TheSessionEndsWithoutAQuestionWhenNothingWouldBeLost) {
  window_ = Main();
  responder.ClearSeen();
  const LRESULT mayEnd = SendMessageA(Main(), WM_QUERYENDSESSION, 0, 0);
  EXPECT_NE(mayEnd, FALSE);
  EXPECT_FALSE(Closed()) << "asking is not ending";
  SendMessageA(Main(), WM_ENDSESSION, TRUE, 0);
  EXPECT_TRUE(Closed());
  EXPECT_TRUE(responder.Seen().empty());
}

// Another program refused the end: the session goes on, and so do the window and its edits.
TEST_F(UnsavedChanges, AnEndOfTheSessionThatAnotherProgramRefusedKeepsEverything) {
  window_ = Main();
  DecideMoney("500");
  responder.Press(IDNO);
  EXPECT_NE(SendMessageA(Main(), WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF), FALSE);
  SendMessageA(Main(), WM_ENDSESSION, FALSE, ENDSESSION_LOGOFF);
  EXPECT_FALSE(Closed());
  EXPECT_EQ(Money(), 500u);
  EXPECT_TRUE(ClosingAsks()) << "the edits are still unsaved";
}

// With a dialog of the window up (the window disabled while it is), the user is answering
// that one: the end of the session is refused without a second question on top of it.
TEST_F(UnsavedChanges, TheSessionDoesNotEndUnderAnOpenDialog) {
  window_ = Main();
  DecideMoney("500");
  responder.ClearSeen();
  EnableWindow(Main(), FALSE);
  EXPECT_EQ(SendMessageA(Main(), WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF), FALSE);
  EnableWindow(Main(), TRUE);
  EXPECT_TRUE(responder.Seen().empty());
  EXPECT_FALSE(Closed());
  EXPECT_EQ(Money(), 500u);
}

TEST_F(UnsavedChanges, AnUnreadableFileKeepsTheEditsAndSoTheQuestion) {
  DecideMoney("500");
  const std::string locked = WriteSave("locked.SAV", other_);
  HANDLE holder =
      CreateFileA(locked.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(holder, INVALID_HANDLE_VALUE);
  responder.Press(IDNO);
  responder.ChooseFile(locked);
  responder.Press(IDOK);  // "読み込み失敗"
  Menu(5000);
  CloseHandle(holder);
  EXPECT_EQ(Money(), 500u);
  EXPECT_TRUE(ClosingAsks());
}

TEST_F(UnsavedChanges, AFileWithoutGameDataLeavesNothingToLose) {
  DecideMoney("500");
  const std::string bad = WriteSave("bad.SAV", std::vector<unsigned char>(64, 'x'));
  responder.Press(IDNO);
  responder.ChooseFile(bad);
  responder.Press(IDOK);  // "読み込み失敗"
  Menu(5000);
  EXPECT_FALSE(App().Document().IsLoaded()) << "a file without game data leaves nothing loaded";
  // Nothing is held, so there is nothing to lose.
  window_ = Main();
  responder.ClearSeen();
  Close();
  EXPECT_TRUE(Closed());
  EXPECT_TRUE(responder.Seen().empty());
}

}  // namespace
}  // namespace gui
