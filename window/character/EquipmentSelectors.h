// The eight equipment slots of the selected member, each listing its slot's catalogue.
// An id the catalogue does not hold shows as row 0, "そうびなし", and so is replaced by
// 65535 on "決定".
#pragma once

#include "character/ChoiceSelector.h"

class CCbEquipmentWeapon : public CCbChoice {
 public:
  CCbEquipmentWeapon() : CCbChoice(MemberPart::kWeapon) {}
};
class CCbEquipmentShield : public CCbChoice {
 public:
  CCbEquipmentShield() : CCbChoice(MemberPart::kShield) {}
};
class CCbEquipmentHead : public CCbChoice {
 public:
  CCbEquipmentHead() : CCbChoice(MemberPart::kHead) {}
};
class CCbEquipmentClothes : public CCbChoice {
 public:
  CCbEquipmentClothes() : CCbChoice(MemberPart::kClothes) {}
};
class CCbEquipmentHand : public CCbChoice {
 public:
  CCbEquipmentHand() : CCbChoice(MemberPart::kHand) {}
};
class CCbEquipmentPants : public CCbChoice {
 public:
  CCbEquipmentPants() : CCbChoice(MemberPart::kPants) {}
};
class CCbEquipmentShoes : public CCbChoice {
 public:
  CCbEquipmentShoes() : CCbChoice(MemberPart::kShoes) {}
};
class CCbEquipmentAccesories : public CCbChoice {
 public:
  CCbEquipmentAccesories() : CCbChoice(MemberPart::kAccessory) {}
};
