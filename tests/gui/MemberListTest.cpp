// The member list and the identity editors (name, job, sex), driven through the real
// controls of a main window on save images with several members.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/MemberPanel.h"

namespace gui {
namespace {

namespace member = savemap::member;

class MemberList : public MemberPanelTest {
 protected:
  std::string NameBox() const { return WindowText(Control(controlid::kName)); }
  std::string JobBox() const { return ComboSelection(Control(controlid::kJob)); }
  std::string SexBox() const { return ComboSelection(Control(controlid::kSex)); }
  std::vector<std::string> Items() const { return ListBoxItems(Control(controlid::kMemberList)); }
  std::vector<unsigned char> NameField(const std::vector<unsigned char>& bytes, uint32_t k,
                                       uint32_t header = 0, uint32_t areaBase = 0) const {
    const size_t at = MemberPosition(header, areaBase, k) + member::kName;
    return std::vector<unsigned char>(bytes.begin() + at, bytes.begin() + at + 10);
  }
};

std::vector<unsigned char> Bytes(const std::string& text) {
  return std::vector<unsigned char>(text.begin(), text.end());
}

TEST_F(MemberList, ListStopsAtTheFirstEmptyNameAndAfterThirteenRecords) {
  struct Case {
    const char* what;
    int named;    // records 0 .. named-1 get names
    int emptyAt;  // record with an empty name, or -1
    std::vector<std::string> listed;
  };
  const Case cases[] = {
      {"all thirteen records named; what follows them is never a member",
       13,
       -1,
       {"M0", "M1", "M2", "M3", "M4", "M5", "M6", "M7", "M8", "M9", "M10", "M11", "M12"}},
      {"record 2 empty, record 3 named", 4, 2, {"M0", "M1"}},
      {"record 0 empty", 3, 0, {}},
  };
  int file = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto bytes = SaveImage();
    for (int k = 0; k < c.named; ++k) PutMember(bytes, k, "M" + std::to_string(k), k % 2 == 1);
    if (c.emptyAt >= 0) EndMembers(bytes, c.emptyAt);
    // Where a fourteenth record would begin: a name there must not be listed.
    PutMember(bytes, 13, "X13", false);
    OpenMembers(bytes, static_cast<int>(c.listed.size()), 5000, "list" + std::to_string(file++) + ".SAV");
    EXPECT_EQ(Items(), c.listed);
    EXPECT_EQ(SelectedMember(), -1);
  }
}

TEST_F(MemberList, SelectingShowsNameJobSexAndStatusOfThatMember) {
  struct Member {
    std::string name;  // raw bytes
    bool female;
    unsigned char sexByte;
    unsigned char job;
    const char* jobShown;
  };
  const Member members[] = {
      {"ABCDEFGHIJ", false, 0x02, 12, "レンジャー"},  // exactly 10 bytes, no terminator
      {"ルイダ", true, 0x03, 11, "スーパースター"},   // 9 bytes of UTF-8
      {"\xFF\xFE"
       "AB\xE3\x81",
       true, 0x35, 0, "しゅごてんし"},  // not valid UTF-8
      {"Z", false, 0xF4, 255, "不明"},
  };
  auto bytes = SaveImage();
  for (uint32_t k = 0; k < 4; ++k) {
    PutMember(bytes, k, members[k].name, members[k].female);
    const size_t base = MemberPosition(0, 0, k);
    bytes[base + member::kSkinEyes] = members[k].sexByte;
    bytes[base + member::kCurrentJob] = members[k].job;
    bytes[base + member::kFreeSkillPoints] = static_cast<unsigned char>(200 + k);
    bytes[base + member::kJobLevel + 12] = static_cast<unsigned char>(40 + k);
    bytes[base + member::kJobExperience + 4 * 12] = 0x78;  // 0x12345678 + k
    bytes[base + member::kJobExperience + 4 * 12 + 1] = 0x56;
    bytes[base + member::kJobExperience + 4 * 12 + 2] = 0x34;
    bytes[base + member::kJobExperience + 4 * 12 + 3] = static_cast<unsigned char>(0x12 + k);
    bytes[base + member::kSkillLines + 25] = static_cast<unsigned char>(k);
  }
  EndMembers(bytes, 4);
  OpenMembers(bytes, 4);
  const std::vector<std::string> items = Items();
  HWND status = Control(controlid::kStatusList);
  // Select them out of order, so no value is left over from the member before.
  for (int k : {2, 0, 3, 1}) {
    SCOPED_TRACE("member " + std::to_string(k));
    SelectMember(k);
    const Member& m = members[k];
    if (k == 2) {
      // Bytes that are no text of the code page: the box shows them as the list does.
      EXPECT_FALSE(items[2].empty());
      EXPECT_EQ(NameBox(), items[2]);
    } else {
      EXPECT_EQ(items[k], m.name);
      EXPECT_EQ(NameBox(), m.name);
    }
    EXPECT_EQ(JobBox(), m.jobShown);
    EXPECT_EQ(SexBox(), m.female ? "おんな" : "おとこ");
    EXPECT_EQ(CellText(status, 0), std::to_string(200 + k));
    EXPECT_EQ(CellText(status, LevelRow(12)), std::to_string(40 + k));
    EXPECT_EQ(CellText(status, ExperienceRow(12)), std::to_string(0x12345678u + (k << 24)));
    EXPECT_EQ(CellText(status, SkillLineRow(25)), std::to_string(k));
  }
}

TEST_F(MemberList, MembersOfTheSuspendAreaBehindAHeader) {
  auto bytes = SaveImage(154, 65536, 11);
  PutMember(bytes, 0, "SAVE", false, 154, 0);
  EndMembers(bytes, 1, 154, 0);
  PutMember(bytes, 0, "中断", true, 154, kSuspendBase);
  PutMember(bytes, 1, "なかま", false, 154, kSuspendBase);
  EndMembers(bytes, 2, 154, kSuspendBase);
  bytes[MemberPosition(154, kSuspendBase, 1) + member::kCurrentJob] = 3;
  StoreAreaChecksum(bytes, 154 + kSuspendBase);
  OpenMembers(bytes, 2, 5005);
  EXPECT_EQ(Items(), (std::vector<std::string>{"中断", "なかま"}));
  SelectMember(1);
  EXPECT_EQ(NameBox(), "なかま");
  EXPECT_EQ(JobBox(), "まほうつかい");
  EXPECT_EQ(SexBox(), "おとこ");
  SelectMember(0);
  EXPECT_EQ(SexBox(), "おんな");
}

TEST_F(MemberList, JobSelectorStoresOnlyKnownJobs) {
  struct Case {
    unsigned char stored;
    const char* shown;
    const char* picked;  // nullptr: decide without touching the selector
    unsigned char after;
  };
  const Case cases[] = {
      {12, "レンジャー", nullptr, 12}, {11, "スーパースター", nullptr, 11},   {13, "不明", nullptr, 13},
      {254, "不明", nullptr, 254},     {255, "不明", nullptr, 255},           {4, "ぶとうか", "不明", 4},
      {13, "不明", "しゅごてんし", 0}, {0, "しゅごてんし", "レンジャー", 12},
  };
  int file = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.stored) + " -> " + (c.picked ? c.picked : "(untouched)"));
    auto bytes = SaveImage();
    PutMember(bytes, 0, "A", false);
    EndMembers(bytes, 1);
    bytes[MemberPosition(0, 0, 0) + member::kCurrentJob] = c.stored;
    OpenMembers(bytes, 1, 5000, "job" + std::to_string(file++) + ".SAV");
    SelectMember(0);
    EXPECT_EQ(JobBox(), c.shown);
    if (c.picked != nullptr) PickComboItem(Control(controlid::kJob), c.picked);
    Decide();
    EXPECT_EQ(DocumentBytes()[MemberPosition(0, 0, 0) + member::kCurrentJob], c.after);
  }
}

TEST_F(MemberList, StoringANameWritesTheTypedTextCutToTheField) {
  struct Case {
    const char* what;
    std::string typed;
    std::string field;  // the 10 bytes afterwards; empty: unchanged
  };
  const Case cases[] = {
      {"short name, rest zero", "Ann", std::string("Ann\0\0\0\0\0\0\0", 10)},
      {"exactly ten bytes", "0123456789", "0123456789"},
      {"longer text cut at ten bytes", "ABCDEFGHIJKLMN", "ABCDEFGHIJ"},
      {"cut before a character that would not fit", "あいうえ", std::string("あいう\0", 10)},
      {"cut inside the second character", "AあいうえZ", std::string("Aあいう", 10)},
      {"empty box keeps the stored name", "", ""},
  };
  int file = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto bytes = SaveImage();
    PutMember(bytes, 0, "OLD", false);
    PutMember(bytes, 1, "NEXT", true);
    EndMembers(bytes, 2);
    OpenMembers(bytes, 2, 5000, "name" + std::to_string(file++) + ".SAV");
    SelectMember(0);
    TypeText(Control(controlid::kName), c.typed);
    Decide();
    const auto now = DocumentBytes();
    EXPECT_EQ(NameField(now, 0), c.field.empty() ? NameField(bytes, 0) : Bytes(c.field));
    // Nothing beyond the field: the next record's first bytes and the bytes before it.
    EXPECT_EQ(now[MemberPosition(0, 0, 0) + member::kName + 10],
              bytes[MemberPosition(0, 0, 0) + member::kName + 10]);
    EXPECT_EQ(now[MemberPosition(0, 0, 0) + member::kName - 1],
              bytes[MemberPosition(0, 0, 0) + member::kName - 1]);
    EXPECT_EQ(NameField(now, 1), NameField(bytes, 1));
  }
}

TEST_F(MemberList, DecideClearsTheSelectionAndShowsTheStoredName) {
  auto bytes = SaveImage();
  PutMember(bytes, 0, "ONE", false);
  PutMember(bytes, 1, "TWO", true);
  PutMember(bytes, 2, "THREE", false);
  EndMembers(bytes, 3);
  OpenMembers(bytes, 3);
  SelectMember(1);
  TypeText(Control(controlid::kName), "ふたりめのなまえ");  // 24 bytes: stored as "ふたり"
  Decide();
  EXPECT_EQ(SelectedMember(), -1);
  EXPECT_EQ(Items(), (std::vector<std::string>{"ONE", "ふたり", "THREE"}));
  // With nothing selected, "決定" stores nothing.
  const auto decided = DocumentBytes();
  TypeText(Control(controlid::kName), "NOPE");
  Decide();
  EXPECT_EQ(DocumentBytes(), decided);
  // The re-inserted item still stands for member 1.
  SelectMember(1);
  EXPECT_EQ(NameBox(), "ふたり");
  EXPECT_EQ(SexBox(), "おんな");
}

TEST_F(MemberList, ShowAndDecideLeavesEveryByteOfTheRecord) {
  // Random record contents with the status values inside their limits; names that the
  // edit box cannot hold as they are, and one with bytes behind its end.
  const std::string names[] = {
      std::string("\x82\xA0\x82\xA2\xFF\x80\xC0\xE3\x81\x90", 10),
      std::string("\xE3\x81\x82\xE3\x81\0junk", 10),
      "plain",
  };
  auto bytes = SaveImage(0, 65536, 99);
  for (uint32_t k = 0; k < 3; ++k) {
    PutMember(bytes, k, "x", k == 1);
    std::copy(names[k].begin(), names[k].end(), bytes.begin() + MemberPosition(0, 0, k) + member::kName);
    KeepMemberInRange(bytes, k);
  }
  bytes[MemberPosition(0, 0, 2) + member::kCurrentJob] = 254;
  EndMembers(bytes, 3);
  OpenMembers(bytes, 3);
  const auto items = Items();
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE("member " + std::to_string(k));
    SelectMember(k);
    Decide();
    EXPECT_EQ(DocumentBytes(), bytes);
    EXPECT_EQ(Items(), items);
  }
}

TEST_F(MemberList, SexSelectorSetsTheEntryAndWritesNothingItself) {
  auto bytes = SaveImage();
  PutMember(bytes, 0, "HER", true);
  PutMember(bytes, 1, "HIM", false);
  EndMembers(bytes, 2);
  bytes[MemberPosition(0, 0, 0) + member::kSkinEyes] = 0x35;
  OpenMembers(bytes, 2);
  SelectMember(0);
  ASSERT_EQ(SexBox(), "おんな");
  // With the skin selector on "不明" nothing at all writes byte 372...
  PickComboItem(Control(controlid::kSkin), "不明");
  PickComboItem(Control(controlid::kSex), "おとこ");
  Decide();
  EXPECT_EQ(DocumentBytes()[MemberPosition(0, 0, 0) + member::kSkinEyes], 0x35);
  // ...but the entry is male now, until the list is filled again from the file.
  SelectMember(0);
  EXPECT_EQ(SexBox(), "おとこ");
  SelectMember(1);
  EXPECT_EQ(SexBox(), "おとこ");
  Open(TempPath("m.SAV"));
  SelectMember(0);
  EXPECT_EQ(SexBox(), "おんな");
}

}  // namespace
}  // namespace gui
