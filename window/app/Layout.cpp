// Every child control of the main window, in creation order (identifiers 5016 to 5059).
// Placements are client coordinates: x, y, width, height.
#include "app/AppTvr.h"
#include "app/ControlIds.h"
#include "app/KeyboardOrder.h"
#include "bulk/LvStatus.h"
#include "character/AppearanceEditors.h"
#include "character/EquipmentSelectors.h"
#include "character/IdentityEditors.h"
#include "character/LbChar.h"
#include "character/LvSkill.h"
#include "character/PanelLabels.h"
#include "character/StatusPanel.h"
#include "framework/RecordButtons.h"
#include "party/PartyPanel.h"

namespace id = controlid;

// Being defined in this source file, the template can be instantiated only here, so calls from
// another file would not link. Each call takes exactly one identifier, which makes the order of
// the calls part of the layout: the first gets 5016 and the last, the 44th, 5059.
template <typename Component>
Component* CAppTvr::Place(int name, Component* component, const CPlacement& placement,
                          CCompMgrBase* recordManager) {
  // Editors of a record are registered twice: with the list whose record they edit and with the
  // window's components.
  if (recordManager != nullptr) recordManager->Add(component);
  // The window's components take ownership: the destructor deletes them through DeleteAll, so the
  // pointer returned below is only borrowed.
  Components().Add(component);
  // Identifiers are handed out in creation order; the one a control is named by must be
  // the one it gets.
  const uint32_t given = TakeControlId();
  // One control inserted early shifts every later identifier, so the count covers all those after
  // it too, and lookups by name would reach the wrong control.
  if (given != static_cast<uint32_t>(name)) ++misnamedControls_;
  component->SetControlId(given);
  // The style follows the name, not the identifier given, and is set before Create so that the
  // window can be made with it.
  component->AddStyle(keyboard::StyleOf(name));
  component->Create(Instance(), Handle(), placement);
  return component;
}

void CAppTvr::CreateControls() {
  // Character panel.
  Place(id::kMemberGroup, new CGroupBox(panellabel::kMemberGroup), {0, 0, 130, 510});
  // Created ahead of the other controls of the panel, since the buttons take this list in their
  // constructors and the editors register with it.
  CLbChar* members = Place(id::kMemberList, new CLbChar(&doc_), {5, 20, 120, 490});
  // Paste comes before copy because the copy button's constructor needs it, although it stands to
  // the right; ArrangeTabOrder settles the Tab order afterwards.
  CBtnPaste* paste = Place(id::kPaste, new CBtnPaste("貼付", members), {260, 426, 124, 23});
  Place(id::kCopy, new CBtnCopy("コピー", members, paste), {135, 426, 124, 23});
  Place(id::kWeakest, new CBtnMin(panellabel::kWeakest, members), {135, 450, 124, 23});
  Place(id::kStrongest, new CBtnMax(panellabel::kStrongest, members), {260, 450, 124, 23});
  // DefaultButtonFor finds this button through ActsOn when Enter is pressed in the member list or
  // one of its editors.
  Place(id::kMemberDecide, new CBtnDecision("決定", members), {135, 475, 250, 35});
  Place(id::kName, new CEbName, {135, 0, 250, 25}, members);
  // The height of 200 includes the dropped-down list; the next row starts only 25 pixels lower.
  Place(id::kJob, new CCbJob, {135, 25, 250, 200}, members);
  Place(id::kSex, new CCbSex, {135, 50, 250, 200}, members);
  Place(id::kBlockLabel, new CLabel(panellabel::kBlock), {135, 80, 250, 25}, members);
  Place(id::kBlockStrongest, new CChStatusMax(panellabel::kBlockStrongest), {200, 77, 80, 23}, members);
  Place(id::kBlockNormal, new CChStatusMin(panellabel::kBlockNormal), {280, 77, 80, 23}, members);
  Place(id::kStatusList, new CLvCharStatus, {135, 100, 250, 150}, members);
  Place(id::kSkillList, new CLvSkill, {135, 255, 250, 170}, members);

  // Equipment: one column, 25 pixels apart.
  Place(id::kEquipmentGroup, new CGroupBox(panellabel::kEquipmentGroup), {390, 0, 200, 225});
  Place(id::kWeapon, new CCbEquipmentWeapon, {395, 20, 190, 300}, members);
  Place(id::kShield, new CCbEquipmentShield, {395, 45, 190, 300}, members);
  Place(id::kHead, new CCbEquipmentHead, {395, 70, 190, 300}, members);
  Place(id::kClothes, new CCbEquipmentClothes, {395, 95, 190, 300}, members);
  Place(id::kHand, new CCbEquipmentHand, {395, 120, 190, 300}, members);
  Place(id::kPants, new CCbEquipmentPants, {395, 145, 190, 300}, members);
  Place(id::kShoes, new CCbEquipmentShoes, {395, 170, 190, 300}, members);
  Place(id::kAccessory, new CCbEquipmentAccesories, {395, 195, 190, 300}, members);

  // Appearance: each label sits 5 pixels lower than the editor beside it.
  Place(id::kAppearanceGroup, new CGroupBox(panellabel::kAppearanceGroup), {390, 225, 200, 205});
  Place(id::kBodyWidthLabel, new CLabel(panellabel::kBodyWidth), {395, 250, 100, 25});
  Place(id::kBodyHeightLabel, new CLabel(panellabel::kBodyHeight), {395, 275, 100, 25});
  // The index must match the row: entry 0 labels the hair style, entry 4 the eyes.
  Place(id::kHairStyleLabel, new CLabel(kAppearanceTypes[0].label), {395, 300, 100, 25});
  Place(id::kHairColourLabel, new CLabel(kAppearanceTypes[1].label), {395, 325, 100, 25});
  Place(id::kFaceLabel, new CLabel(kAppearanceTypes[2].label), {395, 350, 100, 25});
  Place(id::kSkinLabel, new CLabel(kAppearanceTypes[3].label), {395, 375, 100, 25});
  Place(id::kEyeLabel, new CLabel(kAppearanceTypes[4].label), {395, 400, 100, 25});
  // Each editor's identifier is its label's plus 7, as 5041 and 5048 here.
  Place(id::kBodyWidth, new CEbHumanBodyWidth, {485, 245, 100, 25}, members);
  Place(id::kBodyHeight, new CEbHumanBodyHeight, {485, 270, 100, 25}, members);
  Place(id::kHairStyle, new CCbHumanTypeHearStyle, {485, 295, 100, 200}, members);
  Place(id::kHairColour, new CCbHumanTypeHearColor, {485, 320, 100, 200}, members);
  Place(id::kFace, new CCbHumanTypeFace, {485, 345, 100, 200}, members);
  Place(id::kSkin, new CCbHumanTypeSkin, {485, 370, 100, 200}, members);
  Place(id::kEye, new CCbHumanTypeEye, {485, 395, 100, 200}, members);

  // Settings list, and the party values laid out from one area rectangle.
  Place(id::kSettingsList, new CLvStatus, {595, 0, 140, 310});
  // Starts where the settings list ends, at 310, and reaches down to 510, level with the member
  // group box.
  const CPlacement area{595, 310, 140, 200};
  // The list leaves 50 pixels for two rows of 25: it spans 310 to 460, the box and unit 460 to
  // 485, the button 485 to 510.
  CLbInputStatus* values =
      Place(id::kPartyValueList, new CLbInputStatus(&doc_), {area.x, area.y, area.width, area.height - 50});
  Place(id::kPartyValueBox, new CEbInputStatus, {area.x, area.y + area.height - 50, area.width - 50, 25},
        values);
  Place(id::kPartyValueUnit, new CLabelInputStatus,
        {area.x + area.width - 50, area.y + area.height - 50, 50, 25}, values);
  // Tied to the party values, not the members, so Enter there presses this button.
  Place(id::kPartyValueDecide, new CBtnDecision("決定", values),
        {area.x, area.y + area.height - 25, area.width, 25});
}
