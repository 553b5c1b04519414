#include <gtest/gtest.h>

#include "support/AppFixture.h"

namespace gui {
namespace {

class FileCommands : public AppTest {};

TEST_F(FileCommands, OpenShowsSuccessAndSaveWritesAnIdenticalFile) {
  const auto bytes = SaveImage();
  const std::string path = WriteSave("a.SAV", bytes);
  Open(path);
  ASSERT_EQ(responder.Seen().size(), 2u);
  EXPECT_TRUE(responder.Seen()[0].isFileDialog);
  EXPECT_EQ(responder.Seen()[1].caption, "読み込み");
  EXPECT_EQ(responder.Seen()[1].text, "成功");
  EXPECT_EQ(responder.Seen()[1].icon, BoxIcon::None);
  ASSERT_TRUE(App().Document().IsLoaded());
  const std::string out = TempPath("b.SAV");
  SaveAs(out);
  EXPECT_EQ(ReadFileBytes(out), bytes);
}

}  // namespace
}  // namespace gui
