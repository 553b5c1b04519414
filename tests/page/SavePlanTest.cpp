#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "ComparedFile.h"
#include "SaveFixture.h"
#include "SavePlan.h"
#include "bulk/CommandTable.h"
#include "savedata/SaveMap.h"

namespace {

using fixture::Snapshot;

uint32_t CommandRow(const char* name) {
  for (uint32_t row = 0; row < kSettingCommandCount; ++row)
    if (std::strcmp(kSettingCommands[row].name, name) == 0) return row;
  ADD_FAILURE() << "no command " << name;
  return 0;
}

uint32_t Money(const CSaveData& doc) { return doc.ReadField(savemap::field::kMoney); }

// The save is worked out once and kept for the list of changes and the download: what is kept
// must follow every change of the document and of the ticks, never show a stale save.
TEST(SavePlan, TheSavedDocumentFollowsEachEditUndoAndTick) {
  CEditHistory history;
  ASSERT_TRUE(history.Open(fixture::SaveImage(), fixture::kOpenSave));
  CSavePlan plan(history);
  const std::vector<uint32_t> none;
  const std::vector<uint32_t> moneyMax{CommandRow("money-max")};

  const uint32_t opened = Money(plan.Saved(none));
  EXPECT_EQ(Money(plan.Saved(moneyMax)), savemap::field::kMoney.maximum);
  EXPECT_EQ(Money(plan.Saved(none)), opened);
  ASSERT_TRUE(history.Edit([](CSaveData& doc) { doc.WriteField(savemap::field::kMoney, 5); }));
  EXPECT_EQ(Money(plan.Saved(none)), 5u);
  ASSERT_TRUE(history.Undo());
  EXPECT_EQ(Money(plan.Saved(none)), opened);
  ASSERT_TRUE(history.Redo());
  EXPECT_EQ(Money(plan.Saved(none)), 5u);
  // The checksum is stored in what is saved, not in the document until the save.
  EXPECT_EQ(plan.Saved(none).ReadField(savemap::field::kChecksum), plan.Saved(none).ComputeChecksum());
}

// Saving writes the result the list showed, as one step of the history, and marks it saved.
TEST(SavePlan, SavingWritesWhatTheListShowedAsOneStep) {
  CEditHistory history;
  ASSERT_TRUE(history.Open(fixture::SaveImage(154), fixture::kOpenSuspend));
  CSavePlan plan(history);
  const std::vector<uint32_t> ticked{CommandRow("money-max"), CommandRow("titles-max")};
  const std::vector<unsigned char> shown = Snapshot(plan.Saved(ticked));

  const CSavedFile file = plan.Save(ticked, nullptr);
  EXPECT_TRUE(file.refusal.empty());
  EXPECT_EQ(file.bytes, shown);
  EXPECT_EQ(Snapshot(history.Document()), shown);
  EXPECT_FALSE(history.HasUnsavedEdits());
  ASSERT_TRUE(history.Undo());
  EXPECT_FALSE(history.CanUndo());
  EXPECT_EQ(Snapshot(history.Document()), Snapshot(history.Opened()));
}

// A form the file cannot take (less game data than both areas) refuses before anything runs.
TEST(SavePlan, AFormTheFileCannotTakeChangesNothing) {
  CEditHistory history;
  ASSERT_TRUE(history.Open(fixture::SaveImage(0, 40000), fixture::kOpenSave));
  CSavePlan plan(history);
  for (const char* form : {"raw", "dsv"}) {
    const CSavedFile file = plan.Save({CommandRow("money-max")}, EmulatorFormNamed(form));
    EXPECT_NE(file.refusal.find("40000"), std::string::npos) << form << ": " << file.refusal;
    EXPECT_TRUE(file.bytes.empty()) << form;
    EXPECT_FALSE(history.CanUndo()) << form;
    EXPECT_EQ(Snapshot(history.Document()), Snapshot(history.Opened())) << form;
  }
  EXPECT_TRUE(plan.Refusal(nullptr).empty());
  EXPECT_FALSE(plan.Save({}, nullptr).bytes.empty());
}

// A file compared is kept apart: one that is no save leaves what was compared before, and the
// file follows the area the document has open.
TEST(ComparedFile, ANonSaveLeavesTheFileComparedBeforeAndTheAreaFollowsTheDocument) {
  CComparedFile compared;
  std::vector<unsigned char> image = fixture::SaveImage();
  image[savemap::kSuspendAreaBase + 100] ^= 0xFF;
  EXPECT_TRUE(compared.Take(image).empty());
  EXPECT_FALSE(compared.Take(std::vector<unsigned char>(70000)).empty());
  ASSERT_TRUE(compared.IsTaken());
  EXPECT_EQ(compared.OpenedOn(fixture::kOpenSave).AreaBase(), 0);
  const CSaveData& suspend = compared.OpenedOn(fixture::kOpenSuspend);
  EXPECT_EQ(suspend.AreaBase(), static_cast<int32_t>(savemap::kSuspendAreaBase));
  EXPECT_EQ(suspend.ReadByte(100), image[savemap::kSuspendAreaBase + 100]);
  compared.Drop();
  EXPECT_FALSE(compared.IsTaken());
}

}  // namespace
