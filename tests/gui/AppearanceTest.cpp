#include <gtest/gtest.h>

#include <utility>

#include "support/MemberPanel.h"

namespace gui {
namespace {

using savemap::member::kFace;
using savemap::member::kHairColour;
using savemap::member::kHairStyle;
using savemap::member::kSkinEyes;
constexpr uint32_t kWidth = savemap::member::kBodyWidth, kHeight = savemap::member::kBodyHeight;

class Appearance : public MemberPanelTest {};

using Bytes = std::vector<std::pair<uint32_t, unsigned char>>;  // member offset, value
using Texts = std::vector<std::pair<int, std::string>>;         // control, text

void PutBytes(std::vector<unsigned char>& image, uint32_t k, const Bytes& bytes) {
  for (const auto& [offset, value] : bytes) image[MemberPosition(0, 0, k) + offset] = value;
}

TEST_F(Appearance, ShowsTheTypeThatMatchesTheStoredValueForTheMembersSex) {
  const struct {
    bool female;
    Bytes stored;
    Texts shown;
  } cases[] = {
      {false, {{kHairStyle, 46}}, {{controlid::kHairStyle, "タイプ7"}}},
      {true, {{kHairStyle, 46}}, {{controlid::kHairStyle, "タイプ1"}}},
      {false, {{kHairStyle, 50}}, {{controlid::kHairStyle, "不明"}}},
      {true, {{kHairStyle, 53}}, {{controlid::kHairStyle, "特殊01"}}},
      {true, {{kSkinEyes, 0x35}}, {{controlid::kSkin, "タイプ3"}, {controlid::kEye, "タイプ4"}}},
      {false, {{kSkinEyes, 0x92}}, {{controlid::kSkin, "タイプ2"}, {controlid::kEye, "不明"}}},
      {false, {{kSkinEyes, 0x7E}}, {{controlid::kSkin, "タイプ8"}, {controlid::kEye, "タイプ8"}}},
      {false, {{kFace, 64}}, {{controlid::kFace, "タイプ1"}}},
      {true, {{kFace, 64}}, {{controlid::kFace, "タイプ5"}}},
      {false, {{kHairColour, 0xA9}}, {{controlid::kHairColour, "タイプ10"}}},
      {true, {{kHairColour, 0x9F}}, {{controlid::kHairColour, "不明"}}},
      {false,
       {{kWidth, 0x34}, {kWidth + 1, 0x12}, {kHeight, 0xFF}, {kHeight + 1, 0xFF}},
       {{controlid::kBodyWidth, "4660"}, {controlid::kBodyHeight, "65535"}}},
      {false, {{kWidth, 0}, {kWidth + 1, 0}}, {{controlid::kBodyWidth, "0"}}},
  };
  auto image = SaveImage();
  for (uint32_t k = 0; k < std::size(cases); ++k) {
    PutBytes(image, k, cases[k].stored);
    PutMember(image, k, "P" + std::to_string(k), cases[k].female);  // bit 0 of 372 is the sex
  }
  EndMembers(image, std::size(cases));
  OpenMembers(image, static_cast<int>(std::size(cases)));

  for (uint32_t k = 0; k < std::size(cases); ++k) {
    SelectMember(static_cast<int>(k));
    for (const auto& [control, text] : cases[k].shown) {
      const bool isEdit = control == controlid::kBodyWidth || control == controlid::kBodyHeight;
      EXPECT_EQ(isEdit ? WindowText(Control(control)) : ComboSelection(Control(control)), text)
          << "member " << k << ", control " << control;
    }
  }
}

// One member per case: its bytes are set, the user picks items and types texts, presses
// "決定", and the bytes must then hold `decided`.
TEST_F(Appearance, DecideStoresThePickedTypesAndNumbers) {
  const struct {
    bool female;
    Bytes stored;
    Texts picks;
    Texts typed;
    Bytes decided;
  } cases[] = {
      // Eye and skin share byte 372: each keeps the other's four bits.
      {true, {{kSkinEyes, 0x35}}, {{controlid::kEye, "タイプ2"}}, {}, {{kSkinEyes, 0x15}}},
      {true,
       {{kSkinEyes, 0x35}},
       {{controlid::kSkin, "不明"}, {controlid::kEye, "タイプ2"}},
       {},
       {{kSkinEyes, 0x15}}},
      {false, {{kSkinEyes, 0x92}}, {{controlid::kSkin, "タイプ1"}}, {}, {{kSkinEyes, 0x90}}},
      {false,
       {{kSkinEyes, 0x92}},
       {{controlid::kSkin, "不明"}, {controlid::kEye, "タイプ1"}},
       {},
       {{kSkinEyes, 0x02}}},
      {true,
       {{kSkinEyes, 0x00}},
       {{controlid::kSkin, "タイプ8"}, {controlid::kEye, "タイプ8"}},
       {},
       {{kSkinEyes, 0x7F}}},
      // "不明" leaves a value that no type holds as it was.
      {false,
       {{kHairStyle, 50}, {kFace, 0}, {kHairColour, 7}},
       {},
       {},
       {{kHairStyle, 50}, {kFace, 0}, {kHairColour, 7}}},
      // The stored value is the picked type's value for the member's sex.
      {false,
       {{kHairStyle, 50}, {kFace, 0}, {kHairColour, 7}},
       {{controlid::kHairStyle, "タイプ1"},
        {controlid::kFace, "タイプ3"},
        {controlid::kHairColour, "タイプ1"}},
       {},
       {{kHairStyle, 40}, {kFace, 61}, {kHairColour, 160}}},
      {true,
       {{kHairStyle, 50}, {kFace, 0}, {kHairColour, 7}},
       {{controlid::kHairStyle, "タイプ1"}, {controlid::kFace, "タイプ3"}},
       {},
       {{kHairStyle, 46}, {kFace, 62}, {kHairColour, 7}}},
      // Numbers are clamped to 16 bits; a negative entry lands above 65535.
      {false,
       {},
       {},
       {{controlid::kBodyWidth, "70000"}, {controlid::kBodyHeight, "300"}},
       {{kWidth, 0xFF}, {kWidth + 1, 0xFF}, {kHeight, 0x2C}, {kHeight + 1, 0x01}}},
      {false,
       {},
       {},
       {{controlid::kBodyWidth, "-5"}, {controlid::kBodyHeight, ""}},
       {{kWidth, 0xFF}, {kWidth + 1, 0xFF}, {kHeight, 0}, {kHeight + 1, 0}}},
      {false,
       {},
       {},
       {{controlid::kBodyWidth, "  +65535"}, {controlid::kBodyHeight, "12ab"}},
       {{kWidth, 0xFF}, {kWidth + 1, 0xFF}, {kHeight, 12}, {kHeight + 1, 0}}},
  };
  auto image = SaveImage();
  for (uint32_t k = 0; k < std::size(cases); ++k) {
    PutBytes(image, k, cases[k].stored);
    PutMember(image, k, "Q" + std::to_string(k), cases[k].female);
  }
  EndMembers(image, std::size(cases));
  OpenMembers(image, static_cast<int>(std::size(cases)));

  for (uint32_t k = 0; k < std::size(cases); ++k) {
    SCOPED_TRACE("member " + std::to_string(k));
    SelectMember(static_cast<int>(k));
    for (const auto& [control, text] : cases[k].picks) PickComboItem(Control(control), text);
    for (const auto& [control, text] : cases[k].typed) TypeText(Control(control), text);
    Decide();
    for (const auto& [offset, value] : cases[k].decided) EXPECT_EQ(MemberValue(k, offset), value) << offset;
  }
}

// The sex selector only sets the list entry's flag; the appearance stores that follow
// it write the male values of the types shown, and the skin store carries the sex bit.
TEST_F(Appearance, SexChangeReachesTheSaveThroughTheAppearanceStores) {
  auto image = SaveImage();
  PutMember(image, 0, "F", true);
  PutMember(image, 1, "G", true);
  EndMembers(image, 2);
  PutBytes(image, 0, {{kSkinEyes, 0x35}, {kHairStyle, 46}, {kFace, 61}, {kHairColour, 0xA4}});
  PutBytes(image, 1, {{kSkinEyes, 0x35}});
  OpenMembers(image, 2);

  SelectMember(0);
  PickComboItem(Control(controlid::kSex), "おとこ");
  Decide();
  EXPECT_EQ(MemberValue(0, kSkinEyes), 0x34u);    // skin タイプ3 male, eyes kept
  EXPECT_EQ(MemberValue(0, kHairStyle), 40u);     // タイプ1 male
  EXPECT_EQ(MemberValue(0, kFace), 64u);          // タイプ1 male
  EXPECT_EQ(MemberValue(0, kHairColour), 0xA4u);  // the same for both sexes

  // With the skin on "不明" the sex bit is not written.
  SelectMember(1);
  PickComboItem(Control(controlid::kSex), "おとこ");
  PickComboItem(Control(controlid::kSkin), "不明");
  Decide();
  EXPECT_EQ(MemberValue(1, kSkinEyes), 0x35u);
}

TEST_F(Appearance, BodyBoxesTakeDigitsOnly) {
  HWND width = Control(controlid::kBodyWidth);
  TypeText(width, "12");
  SendMessageA(width, EM_SETSEL, 2, 2);
  SendMessageA(width, WM_CHAR, 'a', 0);
  SendMessageA(width, WM_CHAR, '3', 0);
  EXPECT_EQ(WindowText(width), "123");
}

}  // namespace
}  // namespace gui
