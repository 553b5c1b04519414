// The character panel's controls by identifier, and a person's hand on its drop-down
// lists and edit boxes.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "support/AppFixture.h"
#include "support/MemberFixture.h"

namespace gui {
namespace panel {

constexpr int kMembers = 5017;
constexpr int kPaste = 5018;
constexpr int kCopy = 5019;
constexpr int kDecide = 5022;
constexpr int kSex = 5025;
constexpr int kSkills = 5030;
constexpr int kWeapon = 5032;
constexpr int kShield = 5033;
constexpr int kHead = 5034;
constexpr int kClothes = 5035;
constexpr int kHand = 5036;
constexpr int kPants = 5037;
constexpr int kShoes = 5038;
constexpr int kAccessory = 5039;
constexpr int kBodyWidth = 5048;
constexpr int kBodyHeight = 5049;
constexpr int kHairStyle = 5050;
constexpr int kHairColour = 5051;
constexpr int kFace = 5052;
constexpr int kSkin = 5053;
constexpr int kEye = 5054;

}  // namespace panel

// The text of a drop-down list's selected item; empty with no selection.
std::string ComboSelection(HWND combo);
// A user's pick in a drop-down list: the item with exactly this text becomes selected and
// the parent hears CBN_SELCHANGE, as after a mouse pick. Fails the test if no item has it.
void PickComboItem(HWND combo, const std::string& text);
// Replaces an edit box's text, as pasting over a selection of all of it does.
void TypeText(HWND edit, const std::string& text);
std::string WindowText(HWND window);

// A main window with a save of party members open in the save data area (no header).
class MemberPanelTest : public AppTest {
 protected:
  // Writes the image, opens it and checks that the member list shows `members` names.
  void OpenMembers(const std::vector<unsigned char>& bytes, int members, const std::string& name = "m.SAV");
  // Selects member k in the member list as a click does, so every editor shows it.
  void SelectMember(int k) const { SelectListItem(panel::kMembers, k); }
  void Decide() const { Click(panel::kDecide); }
  // The document's bytes of member k's record as they are now.
  uint32_t MemberValue(uint32_t k, uint32_t offset, int width = 1);
  HWND Panel(int id) const { return Control(id); }
};

}  // namespace gui
