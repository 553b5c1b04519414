// The equipment, learned-skill and appearance editors together: a member record cut off
// by the end of the file, an unchanged round trip, and a saved file after edits.
#include <gtest/gtest.h>

#include "savedata/Crc32.h"
#include "support/MemberPanel.h"

namespace gui {
namespace {

using namespace savemap::member;

class MemberFields : public MemberPanelTest {};

// Member offsets of every byte these editors write.
std::vector<uint32_t> EditedOffsets() {
  std::vector<uint32_t> offsets;
  for (uint32_t o = kLearnedSkills; o < kLearnedSkills + kLearnedSkillBytes; ++o) offsets.push_back(o);
  for (uint32_t o = kClothes; o < kPants + 2; ++o) offsets.push_back(o);
  for (uint32_t o : {kFace, kHairStyle}) offsets.push_back(o);
  for (uint32_t o = kHand; o <= kHairColour; ++o) offsets.push_back(o);  // hand .. accessory, skin and eyes
  for (uint32_t o = kBodyWidth; o < kBodyHeight + 2; ++o) offsets.push_back(o);
  return offsets;
}

// A member whose every field of these editors holds a value they can show.
void PutShowableMember(std::vector<unsigned char>& bytes, uint32_t k, bool female) {
  const size_t base = MemberPosition(0, 0, k);
  const auto put16 = [&](uint32_t offset, uint32_t value) {
    bytes[base + offset] = static_cast<unsigned char>(value);
    bytes[base + offset + 1] = static_cast<unsigned char>(value >> 8);
  };
  put16(kWeapon, 19050);  // くだものナイフ
  put16(kShield, 65535);
  put16(kHead, 12400);                             // 戦士のかぶと
  put16(kClothes, 13000);                          // 戦士のよろい
  put16(kHand, 15000);                             // 戦士のグローブ
  put16(kPants, 16200);                            // 戦士のズボン
  put16(kShoes, 17100);                            // 戦士のブーツ
  put16(kAccessory, 18000);                        // ちからのゆびわ
  bytes[base + kFace] = 65;                        // タイプ6
  bytes[base + kHairStyle] = 48;                   // タイプ9
  bytes[base + kSkinEyes] = female ? 0x47 : 0x46;  // eye タイプ5, skin タイプ4
  bytes[base + kHairColour] = 0xA2;                // タイプ3
  put16(kBodyWidth, 1234);
  put16(kBodyHeight, 65535);
  PutMember(bytes, k, "Z" + std::to_string(k), female);
}

TEST_F(MemberFields, ARecordCutOffByTheFileEndReadsZeroAndIsNotWritten) {
  // The file ends where member 1's equipment would begin: its name is inside, every
  // field of these editors outside.
  const uint32_t size = static_cast<uint32_t>(MemberPosition(0, 0, 1)) + kClothes;
  auto bytes = SaveImage(0, size);
  PutShowableMember(bytes, 0, true);
  PutMember(bytes, 1, "Cut", false);
  OpenMembers(bytes, 2);

  SelectMember(0);  // shows values, so what follows must come from member 1
  SelectMember(1);
  for (int slot = controlid::kWeapon; slot <= controlid::kAccessory; ++slot)
    EXPECT_EQ(ComboSelection(Control(slot)), "そうびなし") << slot;
  EXPECT_EQ(WindowText(Control(controlid::kBodyWidth)), "0");
  EXPECT_EQ(WindowText(Control(controlid::kBodyHeight)), "0");
  EXPECT_EQ(ComboSelection(Control(controlid::kHairStyle)), "不明");
  EXPECT_EQ(ComboSelection(Control(controlid::kHairColour)), "不明");
  EXPECT_EQ(ComboSelection(Control(controlid::kFace)), "不明");
  EXPECT_EQ(ComboSelection(Control(controlid::kSkin)), "タイプ1");  // value 0 of a male member
  EXPECT_EQ(ComboSelection(Control(controlid::kEye)), "タイプ1");

  PickComboItem(Control(controlid::kWeapon), "ブロンズナイフ");
  PickComboItem(Control(controlid::kSkin), "タイプ5");
  PickComboItem(Control(controlid::kFace), "タイプ2");
  TypeText(Control(controlid::kBodyWidth), "77");
  Decide();
  const std::string out = TempPath("cut.SAV");
  SaveAs(out);
  const auto saved = ReadFileBytes(out);
  ASSERT_EQ(saved.size(), size);
  // From the learned skills on, member 1's record inside the file is the unchanged
  // flags, the unchanged name and bytes that no editor writes.
  const size_t tail = MemberPosition(0, 0, 1) + kLearnedSkills;
  EXPECT_TRUE(std::equal(saved.begin() + tail, saved.end(), bytes.begin() + tail));
}

TEST_F(MemberFields, ShowAndDecideWithoutChangesLeavesEveryFieldAsItWas) {
  auto bytes = SaveImage();
  PutShowableMember(bytes, 0, false);
  PutShowableMember(bytes, 1, true);
  EndMembers(bytes, 2);
  OpenMembers(bytes, 2);

  for (uint32_t k : {0u, 1u}) {
    SelectMember(static_cast<int>(k));
    Decide();
    for (uint32_t offset : EditedOffsets())
      EXPECT_EQ(MemberValue(k, offset), bytes[MemberPosition(0, 0, k) + offset])
          << "member " << k << " +" << offset;
  }
}

// The same member is decided twice, once unchanged and once after edits; the two saved
// files may differ only in the edited bytes and the checksum.
TEST_F(MemberFields, SavingAfterEditsChangesExactlyTheEditedBytes) {
  auto bytes = SaveImage();
  PutShowableMember(bytes, 0, false);
  PutShowableMember(bytes, 1, true);
  EndMembers(bytes, 2);
  const std::string path = WriteSave("edit.SAV", bytes);

  Open(path);
  SelectMember(1);
  Decide();
  const std::string plain = TempPath("plain.SAV");
  SaveAs(plain);

  Open(path);
  SelectMember(1);
  PickComboItem(Control(controlid::kWeapon), "ブロンズナイフ");  // 19051
  PickComboItem(Control(controlid::kAccessory), "そうびなし");
  ClickTickBox(Control(controlid::kSkillList), 9);     // byte 1 of the learned skills, mask 0x40
  PickComboItem(Control(controlid::kEye), "タイプ2");  // high bits of 372
  PickComboItem(Control(controlid::kHairColour), "タイプ10");
  TypeText(Control(controlid::kBodyHeight), "300");
  Decide();
  const std::string edited = TempPath("edited.SAV");
  SaveAs(edited);

  const auto before = ReadFileBytes(plain);
  const auto after = ReadFileBytes(edited);
  ASSERT_EQ(before.size(), bytes.size());
  ASSERT_EQ(after.size(), bytes.size());
  const size_t base = MemberPosition(0, 0, 1);
  const unsigned char skill = before[base + kLearnedSkills + 1];
  const std::vector<std::pair<size_t, unsigned char>> expected = {
      {base + kLearnedSkills + 1, static_cast<unsigned char>(skill ^ 0x40)},
      {base + kWeapon, 0x6B},
      {base + kWeapon + 1, 0x4A},  // 19051
      {base + kAccessory, 0xFF},
      {base + kAccessory + 1, 0xFF},
      {base + kSkinEyes, 0x17},  // eye タイプ2, skin タイプ4 female
      {base + kHairColour, 0xA9},
      {base + kBodyHeight, 0x2C},
      {base + kBodyHeight + 1, 0x01},  // 300
  };
  std::vector<unsigned char> want = before;
  for (const auto& [position, value] : expected) want[position] = value;
  for (size_t i = 0; i < 4; ++i) want[132 + i] = after[132 + i];
  for (size_t i = 0; i < want.size(); ++i) ASSERT_EQ(after[i], want[i]) << "file position " << i;
  EXPECT_EQ(ReadLe(after, 132, 4), Crc32(after.data() + 136, 28508));
  // The checksum was computed again, not carried over.
  EXPECT_NE(ReadLe(after, 132, 4), ReadLe(before, 132, 4));
}

}  // namespace
}  // namespace gui
