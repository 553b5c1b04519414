/*
 * Derives both the Tab-related window styles and the order of the child windows from one table.
 * StyleOf answers from the table alone, while ArrangeTabOrder needs the controls to exist already.
 * Changing the focus order therefore means editing only the table.
 */
#include "app/KeyboardOrder.h"

#include <iterator>

#include "app/ControlIds.h"

namespace keyboard {

namespace id = controlid;

// clang-format off
const CTabStop kTabOrder[] = {
    // Character panel: the member list, then the editors of one member.
    {id::kMemberList, true},
    {id::kName, true}, {id::kJob, true}, {id::kSex, true},
    {id::kBlockStrongest, true}, {id::kBlockNormal, false},
    {id::kStatusList, true}, {id::kSkillList, true},
    {id::kWeapon, true}, {id::kShield, true}, {id::kHead, true}, {id::kClothes, true},
    {id::kHand, true}, {id::kPants, true}, {id::kShoes, true}, {id::kAccessory, true},
    {id::kBodyWidth, true}, {id::kBodyHeight, true},
    {id::kHairStyle, true}, {id::kHairColour, true}, {id::kFace, true}, {id::kSkin, true}, {id::kEye, true},
    // The record buttons as they stand: "コピー" "貼付", "最弱" "最強", then "決定".
    {id::kCopy, true}, {id::kPaste, false}, {id::kWeakest, false}, {id::kStrongest, false},
    {id::kMemberDecide, false},
    // Settings list and party values.
    {id::kSettingsList, true},
    {id::kPartyValueList, true}, {id::kPartyValueBox, true}, {id::kPartyValueDecide, true},
};
// clang-format on
const size_t kTabStopCount = std::size(kTabOrder);

DWORD StyleOf(int controlId) {
  // Gives kCopy both WS_TABSTOP and WS_GROUP, but kPaste only WS_TABSTOP, so the arrow keys reach
  // it from kCopy.
  for (const CTabStop& stop : kTabOrder)
    if (stop.controlId == controlId) return WS_TABSTOP | (stop.startsGroup ? WS_GROUP : 0);
  return 0;
}

namespace {

bool ComesAfter(HWND window, HWND earlier) {
  for (HWND next = GetWindow(earlier, GW_HWNDNEXT); next != nullptr; next = GetWindow(next, GW_HWNDNEXT))
    if (next == window) return true;
  return false;
}

}  // namespace

// Works front to back, so the controls already handled stay in order: kPaste, created before
// kCopy, is moved directly behind it.
void ArrangeTabOrder(HWND parent) {
  HWND previous = nullptr;
  for (const CTabStop& stop : kTabOrder) {
    HWND control = GetDlgItem(parent, stop.controlId);
    // A control that does not exist is skipped, and the next one is placed against the last one
    // found.
    if (control == nullptr) continue;
    if (previous != nullptr && !ComesAfter(control, previous))
      SetWindowPos(control, previous, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOREDRAW);
    previous = control;
  }
}

}  // namespace keyboard
