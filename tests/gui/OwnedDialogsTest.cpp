// The open and save dialogs and every message box belong to the main window, which takes
// no input while one is up and takes it again once the box has gone.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/AppFixture.h"

namespace gui {
namespace {

class OwnedDialogs : public AppTest {
 protected:
  void ExpectOwned(const SeenBox& box) const {
    EXPECT_EQ(box.owner, Main()) << box.caption;
    EXPECT_FALSE(box.ownerEnabled) << box.caption << ": the main window took input meanwhile";
  }
};

TEST_F(OwnedDialogs, EveryDialogAndBoxBelongsToTheMainWindow) {
  const std::string good = WriteSave("a.SAV", SaveImage());
  const std::string bad = WriteSave("bad.SAV", std::vector<unsigned char>(64, 'x'));
  struct Step {
    const char* what;
    std::function<void()> run;
    std::vector<std::string> captions;  // of the message boxes; "" for a file dialog
  };
  const Step steps[] = {
      {"info", [&] { Menu(5014); }, {"情報"}},
      {"open cancelled", [&] { responder.Cancel(), Menu(5000); }, {""}},
      {"open without game data", [&] { Open(bad); }, {"", "読み込み失敗"}},
      {"open", [&] { Open(good); }, {"", "読み込み"}},
      {"copy declined", [&] { responder.Cancel(), Menu(5012); }, {"確認"}},
      {"save cancelled", [&] { responder.Cancel(), Menu(5013); }, {""}},
      {"question",
       [&] {
         App().Document().WriteByte(3000, static_cast<unsigned char>(App().Document().ReadByte(3000) + 1));
         responder.Press(IDCANCEL);
         SendMessageA(Main(), WM_CLOSE, 0, 0);
       },
       {"確認"}},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    responder.ClearSeen();
    step.run();
    ASSERT_EQ(responder.Seen().size(), step.captions.size());
    for (size_t i = 0; i < step.captions.size(); ++i) {
      const SeenBox& box = responder.Seen()[i];
      EXPECT_EQ(box.isFileDialog, step.captions[i].empty());
      if (!box.isFileDialog) {
        EXPECT_EQ(box.caption, step.captions[i]);
      }
      ExpectOwned(box);
    }
    EXPECT_TRUE(IsWindowEnabled(Main())) << "enabled again afterwards";
  }
}

TEST_F(OwnedDialogs, TheSaveFailureBoxBelongsToTheMainWindow) {
  Open(WriteSave("a.SAV", SaveImage()));
  const std::string target = WriteSave("target.SAV", SaveImage(0, 65536, 99));
  HANDLE holder = CreateFileA(target.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(holder, INVALID_HANDLE_VALUE);
  responder.ClearSeen();
  SaveAs(target);
  CloseHandle(holder);
  // Between the two, the system's own question before replacing a file belongs to the
  // save dialog.
  ASSERT_GE(responder.Seen().size(), 2u);
  EXPECT_TRUE(responder.Seen().front().isFileDialog);
  ExpectOwned(responder.Seen().front());
  EXPECT_EQ(responder.Last().caption, "保存失敗");
  ExpectOwned(responder.Last());
  EXPECT_TRUE(IsWindowEnabled(Main()));
}

}  // namespace
}  // namespace gui
