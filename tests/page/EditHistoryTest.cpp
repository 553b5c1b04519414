#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ContainerFixture.h"
#include "EditHistory.h"
#include "SaveFixture.h"
#include "savedata/SaveMap.h"

namespace {

using fixture::Snapshot;
using Bytes = std::vector<unsigned char>;

struct CEditCase {
  const char* what;
  std::function<void(CSaveData&)> change;
};

// Edits of every shape a page's change takes: one byte, bytes close together (one run),
// bytes far apart (runs of their own), the file's last bytes, and a whole area copied onto
// the other (for the suspend area, bytes in front of the open area).
const CEditCase kEdits[] = {
    {"one byte",
     [](CSaveData& doc) { doc.WriteByte(200, static_cast<unsigned char>(doc.ReadByte(200) + 1)); }},
    {"bytes near each other",
     [](CSaveData& doc) {
       doc.WriteValue(300, 4, 0x01020304);
       doc.WriteValue(309, 2, 0xBEEF);
     }},
    {"bytes far apart",
     [](CSaveData& doc) {
       doc.WriteValue(140, 4, 0);
       doc.WriteValue(20000, 4, 0xFFFFFFFF);
     }},
    {"the end of the area", [](CSaveData& doc) { doc.WriteValue(savemap::kAreaLength - 4, 3, 0x123456); }},
    {"an area copy", [](CSaveData& doc) { doc.CopyArea(SaveArea::kSave1); }},
};

// Every edit done, then undone one by one back to the file as opened, then redone to the end:
// each state exactly the image it was, whichever area is open and wherever the data lies.
TEST(EditHistory, UndoAndRedoGiveBackEveryStateExactly) {
  for (const uint32_t header : {0u, 154u}) {
    CEditHistory history;
    ASSERT_TRUE(history.Open(fixture::SaveImage(header), fixture::kOpenSuspend));
    std::vector<Bytes> states{Snapshot(history.Document())};
    for (const CEditCase& edit : kEdits) {
      ASSERT_TRUE(history.Edit(edit.change)) << edit.what;
      states.push_back(Snapshot(history.Document()));
      EXPECT_NE(states.back(), states[states.size() - 2]) << edit.what;
    }
    EXPECT_FALSE(history.CanRedo());
    for (size_t i = states.size() - 1; i > 0; --i) {
      ASSERT_TRUE(history.Undo());
      EXPECT_EQ(Snapshot(history.Document()), states[i - 1]) << "undo of " << kEdits[i - 1].what;
    }
    EXPECT_FALSE(history.CanUndo());
    EXPECT_FALSE(history.Undo());
    for (size_t i = 1; i < states.size(); ++i) {
      ASSERT_TRUE(history.Redo());
      EXPECT_EQ(Snapshot(history.Document()), states[i]) << "redo of " << kEdits[i - 1].what;
    }
    EXPECT_FALSE(history.Redo());
  }
}

TEST(EditHistory, AChangeOfNoByteIsNoStepAndKeepsWhatCanBeRedone) {
  CEditHistory history;
  ASSERT_TRUE(history.Open(fixture::SaveImage(), fixture::kOpenSave));
  EXPECT_FALSE(history.Edit([](CSaveData&) {}));
  EXPECT_FALSE(history.Edit([](CSaveData& doc) { doc.WriteByte(500, doc.ReadByte(500)); }));
  EXPECT_FALSE(history.CanUndo());

  ASSERT_TRUE(history.Edit(kEdits[0].change));
  ASSERT_TRUE(history.Undo());
  EXPECT_FALSE(history.Edit([](CSaveData&) {}));
  EXPECT_TRUE(history.CanRedo());
  // A change that alters a byte drops what could have been redone.
  ASSERT_TRUE(history.Edit(kEdits[1].change));
  EXPECT_FALSE(history.CanRedo());
  ASSERT_TRUE(history.Undo());
  EXPECT_EQ(Snapshot(history.Document()), Snapshot(history.Opened()));
}

TEST(EditHistory, UnsavedMeansTheBytesDifferFromTheLastSave) {
  CEditHistory history;
  ASSERT_TRUE(history.Open(fixture::SaveImage(), fixture::kOpenSave));
  EXPECT_FALSE(history.HasUnsavedEdits());
  ASSERT_TRUE(history.Edit(kEdits[0].change));
  EXPECT_TRUE(history.HasUnsavedEdits());
  history.MarkSaved();
  EXPECT_FALSE(history.HasUnsavedEdits());
  ASSERT_TRUE(history.Undo());
  EXPECT_TRUE(history.HasUnsavedEdits());
  ASSERT_TRUE(history.Redo());
  EXPECT_FALSE(history.HasUnsavedEdits());
}

// A document replaced by one of another size (no edit of a save does that) is no step the
// runs could take back: it is dropped.
TEST(EditHistory, AChangeOfTheFileSizeIsDropped) {
  CEditHistory history;
  ASSERT_TRUE(history.Open(fixture::SaveImage(), fixture::kOpenSave));
  const Bytes opened = Snapshot(history.Document());
  EXPECT_FALSE(history.Edit(
      [](CSaveData& doc) { doc.Adopt(fixture::SaveImage(0, 2 * fixture::kSaveSize), SaveArea::kSave1); }));
  EXPECT_EQ(Snapshot(history.Document()), opened);
  EXPECT_FALSE(history.CanUndo());
}

// no$gba's compressed form: the document is the decoded data, the file its code. Undone back
// to the start, the file written is the one that was opened, byte for byte.
TEST(EditHistory, UndoneToTheStartACompressedFileIsWrittenAsItCame) {
  const Bytes file = containers::NocashCompressed(containers::GameImage());
  CEditHistory history;
  ASSERT_TRUE(history.Open(file, fixture::kOpenSave));
  ASSERT_TRUE(history.Edit(kEdits[2].change));
  EXPECT_NE(history.Document().FileBytes(), file);
  ASSERT_TRUE(history.Undo());
  EXPECT_EQ(history.Document().FileBytes(), file);
}

TEST(EditHistory, AFileWithoutGameDataLeavesWhatWasOpen) {
  CEditHistory history;
  ASSERT_TRUE(history.Open(fixture::SaveImage(), fixture::kOpenSave));
  ASSERT_TRUE(history.Edit(kEdits[0].change));
  const Bytes edited = Snapshot(history.Document());
  EXPECT_FALSE(history.Open(Bytes(70000, 0), fixture::kOpenSave));
  EXPECT_EQ(Snapshot(history.Document()), edited);
  EXPECT_TRUE(history.CanUndo());
}

}  // namespace
