// Every child control of the main window by identifier, in creation order. The layout
// names each control's identifier as it creates it, so the program, its tests and its
// benchmark refer to a control by one name.
#pragma once

namespace controlid {

// Character panel.
constexpr int kMemberGroup = 5016;  // "人物" group box
constexpr int kMemberList = 5017;
constexpr int kPaste = 5018;
constexpr int kCopy = 5019;
constexpr int kWeakest = 5020;
constexpr int kStrongest = 5021;
constexpr int kMemberDecide = 5022;
constexpr int kName = 5023;
constexpr int kJob = 5024;
constexpr int kSex = 5025;
constexpr int kBlockLabel = 5026;      // "↓以外", under the two check boxes of the unlisted block
constexpr int kBlockStrongest = 5027;  // "最強" check box
constexpr int kBlockNormal = 5028;     // "通常" check box
constexpr int kStatusList = 5029;
constexpr int kSkillList = 5030;

// Equipment.
constexpr int kEquipmentGroup = 5031;  // "装備" group box
constexpr int kWeapon = 5032;
constexpr int kShield = 5033;
constexpr int kHead = 5034;
constexpr int kClothes = 5035;
constexpr int kHand = 5036;
constexpr int kPants = 5037;
constexpr int kShoes = 5038;
constexpr int kAccessory = 5039;

// Appearance: a label beside each editor.
constexpr int kAppearanceGroup = 5040;  // "见た目" group box
constexpr int kBodyWidthLabel = 5041;
constexpr int kBodyHeightLabel = 5042;
constexpr int kHairStyleLabel = 5043;
constexpr int kHairColourLabel = 5044;
constexpr int kFaceLabel = 5045;
constexpr int kSkinLabel = 5046;
constexpr int kEyeLabel = 5047;
constexpr int kBodyWidth = 5048;
constexpr int kBodyHeight = 5049;
constexpr int kHairStyle = 5050;
constexpr int kHairColour = 5051;
constexpr int kFace = 5052;
constexpr int kSkin = 5053;
constexpr int kEye = 5054;

// Settings list and party values.
constexpr int kSettingsList = 5055;
constexpr int kPartyValueList = 5056;
constexpr int kPartyValueBox = 5057;
constexpr int kPartyValueUnit = 5058;
constexpr int kPartyValueDecide = 5059;

}  // namespace controlid
