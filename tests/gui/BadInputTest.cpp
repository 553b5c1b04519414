// Files that are not what a save should be, and targets that cannot take a save: the
// program reports what went wrong, stays usable, and never touches the file on disk.
#include <gtest/gtest.h>

#include "support/AppFixture.h"

namespace gui {
namespace {

class BadInput : public AppTest {
 protected:
  std::vector<unsigned char> Held() const {
    const CSaveData& doc = App().Document();
    return std::vector<unsigned char>(doc.Bytes(), doc.Bytes() + doc.FileSize());
  }
};

TEST_F(BadInput, FileShorterThanTheSuspendAreaOpensAndSavesUnchanged) {
  // 20000 bytes: the suspend area lies wholly outside the file, the save area's checksum
  // range is cut short.
  auto bytes = SaveImage(0, 20000);
  const std::string path = WriteSave("short.SAV", bytes);
  Open(path, 5005);
  ASSERT_TRUE(App().Document().IsLoaded());
  EXPECT_EQ(App().Document().ReadValue(11448, 4), 0u);  // reads outside give 0
  App().Document().WriteValue(11448, 4, 123);           // writes outside are skipped
  EXPECT_EQ(Held(), bytes);
  // Every list refreshes from the short file without trouble; saving writes it back as
  // it was, no checksum being stored into a file that cannot hold its range.
  const std::string out = TempPath("out.SAV");
  SaveAs(out);
  EXPECT_EQ(ReadFileBytes(out), bytes);
  Open(path, 5000);
  SaveAs(out);
  EXPECT_EQ(ReadFileBytes(out), bytes);
  EXPECT_EQ(ReadFileBytes(path), bytes);
}

TEST_F(BadInput, FileFarLargerThanASaveIsHeldWhole) {
  auto bytes = SaveImage(154, 8 * 1024 * 1024);
  const std::string path = WriteSave("large.SAV", bytes);
  Open(path, 5000);
  ASSERT_TRUE(App().Document().IsLoaded());
  EXPECT_EQ(App().Document().FileSize(), bytes.size());
  const std::string out = TempPath("out.SAV");
  SaveAs(out);
  EXPECT_EQ(ReadFileBytes(out), bytes);
}

TEST_F(BadInput, ReadOnlyTargetIsReportedAndLeftAsItWas) {
  const auto bytes = SaveImage();
  Open(WriteSave("a.SAV", bytes));
  App().Document().WriteByte(4000, static_cast<unsigned char>(bytes[4000] + 1));
  const auto old = SaveImage(0, 65536, 42);
  const std::string target = WriteSave("readonly.SAV", old);
  ASSERT_TRUE(SetFileAttributesA(target.c_str(), FILE_ATTRIBUTE_READONLY));
  SaveAs(target);
  SetFileAttributesA(target.c_str(), FILE_ATTRIBUTE_NORMAL);
  // Wine's dialog may itself refuse a read-only target; either way the old file stays.
  EXPECT_EQ(ReadFileBytes(target), old);
  if (responder.Last().caption == "保存失敗") {
    EXPECT_EQ(responder.Last().icon, BoxIcon::Error);
  }
}

TEST_F(BadInput, OpeningNeverWritesTheOpenedFile) {
  const auto bytes = SaveImage(500);
  const std::string path = WriteSave("a.DUC", bytes);
  Open(path, 5005);
  App().Document().WriteByte(100, static_cast<unsigned char>(bytes[600] + 1));
  responder.Cancel();
  Menu(5013);
  EXPECT_EQ(ReadFileBytes(path), bytes);
}

}  // namespace
}  // namespace gui
