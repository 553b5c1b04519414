/*
 * Checks the member panel's equipment selectors against save images built in memory, in both
 * directions: stored id to shown name, and picked name to stored id. A Slot ties a drop-down list
 * to its 16-bit field in the member record, so the same steps serve every kind of equipment. Each
 * image is filled in before OpenMembers; the tests then select a member, read or change a
 * selector, press "決定" through Decide and read the field back with MemberValue. An id that the
 * slot's catalogue lacks appears as "そうびなし", which is stored as 65535.
 */
#include <gtest/gtest.h>

#include "support/MemberPanel.h"

namespace gui {
namespace {

class Equipment : public MemberPanelTest {};

// The offset counts from the start of a member's record, not from the start of the save.
struct Slot {
  int control;
  uint32_t offset;
};
namespace member = savemap::member;
constexpr Slot kWeapon{controlid::kWeapon, member::kWeapon}, kShield{controlid::kShield, member::kShield},
    kHead{controlid::kHead, member::kHead}, kClothes{controlid::kClothes, member::kClothes},
    kHand{controlid::kHand, member::kHand}, kPants{controlid::kPants, member::kPants},
    kShoes{controlid::kShoes, member::kShoes}, kAccessory{controlid::kAccessory, member::kAccessory};

// Writes the value low byte first into member k's record: 19050 is 0x4A6A, so a width of 2 stores
// 0x6A, then 0x4A. The width must not exceed 4, because shifting a 32-bit value by 32 or more is
// undefined.
void PutValue(std::vector<unsigned char>& bytes, uint32_t k, uint32_t offset, uint32_t value, int width) {
  for (int i = 0; i < width; ++i)
    bytes[MemberPosition(0, 0, k) + offset + i] = static_cast<unsigned char>(value >> (8 * i));
}

TEST_F(Equipment, ListsEachSlotsCatalogueBehindTheEmptySlot) {
  const struct {
    Slot slot;
    int count;
    const char* last;
  } lists[] = {
      {kWeapon, 269, "セラフィムの弓"},    {kShield, 46, "大おやぶんの盾"},    {kHead, 133, "赤いアフロ"},
      {kClothes, 184, "トータスアーマー"}, {kHand, 79, "せいれいのこて"},      {kPants, 86, "アリーナタイツ"},
      {kShoes, 102, "ミネアのサンダル"},   {kAccessory, 53, "けっこんゆびわ"},
  };
  for (const auto& list : lists) {
    HWND combo = Control(list.slot.control);
    // The count includes the "そうびなし" row, so 269 means 268 weapons. Together with the check of the
    // last row it notices a catalogue that lost or gained entries.
    ASSERT_EQ(SendMessageA(combo, CB_GETCOUNT, 0, 0), list.count) << list.slot.control;
    EXPECT_EQ(ComboSelection(combo), "そうびなし") << list.slot.control;
    SendMessageA(combo, CB_SETCURSEL, list.count - 1, 0);
    EXPECT_EQ(ComboSelection(combo), list.last) << list.slot.control;
  }
}

// One member per case: the slot field holds `stored`; the selector must show `shown`,
// and "決定" must leave `decided` in the field.
TEST_F(Equipment, ShowsTheStoredItemAndDecideWritesTheSelectedOne) {
  // Deciding without picking anything keeps an id the catalogue knows, but replaces an unknown
  // one: 19056 in the weapon slot becomes 65535.
  const struct {
    Slot slot;
    uint32_t stored;
    const char* shown;
    uint32_t decided;
  } cases[] = {
      {kWeapon, 19050, "くだものナイフ", 19050},  // first item of the catalogue
      {kWeapon, 19056, "そうびなし", 65535},      // a gap between two runs of ids
      {kWeapon, 21000, "そうびなし", 65535},      // a shield in the weapon slot
      {kWeapon, 0, "そうびなし", 65535},          // no catalogue holds 0
      {kWeapon, 65535, "そうびなし", 65535},
      {kWeapon, 20918, "セラフィムの弓", 20918},  // last item
      {kShield, 21000, "戦士の盾", 21000},
      {kHead, 12917, "赤いアフロ", 12917},
      {kClothes, 13000, "戦士のよろい", 13000},
      {kHand, 15299, "せいれいのこて", 15299},
      {kPants, 16093, "レイドックのズボン", 16093},
      {kShoes, 17421, "ミネアのサンダル", 17421},
      {kAccessory, 18055, "けっこんゆびわ", 18055},
  };
  auto bytes = SaveImage();
  uint32_t k = 0;
  for (const auto& c : cases) {
    PutMember(bytes, k, "M" + std::to_string(k), false);
    PutValue(bytes, k, c.slot.offset, c.stored, 2);
    ++k;
  }
  // Case k lives in member k, so this number must equal the number of rows in the table above.
  OpenMembers(bytes, 13);

  k = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE("member " + std::to_string(k) + ", stored " + std::to_string(c.stored));
    SelectMember(k);
    EXPECT_EQ(ComboSelection(Control(c.slot.control)), c.shown);
    Decide();
    EXPECT_EQ(MemberValue(k, c.slot.offset, 2), c.decided);
    ++k;
  }
}

TEST_F(Equipment, DecideWritesThePickedItemIntoTheSelectedMemberOnly) {
  auto bytes = SaveImage();
  PutMember(bytes, 0, "A", false);
  PutMember(bytes, 1, "B", true);
  EndMembers(bytes, 2);
  // Both members start with the same shoes, so a write that reached the wrong member would show as
  // a change from 17100.
  PutValue(bytes, 0, kShoes.offset, 17100, 2);
  PutValue(bytes, 1, kShoes.offset, 17100, 2);
  OpenMembers(bytes, 2);

  SelectMember(1);
  PickComboItem(Control(controlid::kShoes), "ハイヒール");
  PickComboItem(Control(controlid::kClothes), "そうびなし");
  Decide();
  EXPECT_EQ(MemberValue(1, kShoes.offset, 2), 17408u);
  EXPECT_EQ(MemberValue(1, kClothes.offset, 2), 65535u);
  EXPECT_EQ(MemberValue(0, kShoes.offset, 2), 17100u);
  // The field is 16 bits wide: the byte before the first slot belongs to no editor.
  EXPECT_EQ(MemberValue(1, kClothes.offset - 1), bytes[MemberPosition(0, 0, 1) + kClothes.offset - 1]);

  // Nothing is written before "決定": a fresh selection shows the document again.
  SelectMember(0);
  // This pick is deliberately left undecided. Going to member 1 and back must discard it and show
  // "戦士のブーツ", the name of the stored 17100.
  PickComboItem(Control(controlid::kShoes), "ハイヒール");
  SelectMember(1);
  SelectMember(0);
  EXPECT_EQ(ComboSelection(Control(controlid::kShoes)), "戦士のブーツ");
  EXPECT_EQ(MemberValue(0, kShoes.offset, 2), 17100u);
}

}  // namespace
}  // namespace gui
