// The eight equipment slots of the selected member.
#pragma once

#include "framework/Controls.h"

class CCbEquipment : public CComboBox {};
class CCbEquipmentWeapon : public CCbEquipment {};
class CCbEquipmentShield : public CCbEquipment {};
class CCbEquipmentHead : public CCbEquipment {};
class CCbEquipmentClothes : public CCbEquipment {};
class CCbEquipmentHand : public CCbEquipment {};
class CCbEquipmentPants : public CCbEquipment {};
class CCbEquipmentShoes : public CCbEquipment {};
class CCbEquipmentAccesories : public CCbEquipment {};
