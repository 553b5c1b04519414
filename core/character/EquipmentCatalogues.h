// The eight equipment catalogues: the items each equipment selector offers, in list
// order. Row 0 of every catalogue is the empty slot (savemap::kNoItem, "そうびなし"); the game's
// items follow in ascending id order. No id appears in two catalogues, and no catalogue
// holds id 0. Only the low 16 bits of an id are ever stored.
#pragma once

#include <cstddef>
#include <cstdint>

#include "savedata/SaveMap.h"

struct CEquipRecord {
  uint32_t id;
  char name[52];  // zero-terminated, zero-padded
};

struct CEquipCatalogue {
  const CEquipRecord* records;
  size_t count;
};

// Records per catalogue, row 0 included.
constexpr size_t kWeaponRecordCount = 269;
constexpr size_t kShieldRecordCount = 46;
constexpr size_t kHeadRecordCount = 133;
constexpr size_t kClothesRecordCount = 184;
constexpr size_t kHandRecordCount = 79;
constexpr size_t kPantsRecordCount = 86;
constexpr size_t kShoesRecordCount = 102;
constexpr size_t kAccessoryRecordCount = 53;

extern const CEquipRecord kWeaponCatalogue[kWeaponRecordCount];
extern const CEquipRecord kShieldCatalogue[kShieldRecordCount];
extern const CEquipRecord kHeadCatalogue[kHeadRecordCount];
extern const CEquipRecord kClothesCatalogue[kClothesRecordCount];
extern const CEquipRecord kHandCatalogue[kHandRecordCount];
extern const CEquipRecord kPantsCatalogue[kPantsRecordCount];
extern const CEquipRecord kShoesCatalogue[kShoesRecordCount];
extern const CEquipRecord kAccessoryCatalogue[kAccessoryRecordCount];

CEquipCatalogue WeaponCatalogue();
CEquipCatalogue ShieldCatalogue();
CEquipCatalogue HeadCatalogue();
CEquipCatalogue ClothesCatalogue();
CEquipCatalogue HandCatalogue();
CEquipCatalogue PantsCatalogue();
CEquipCatalogue ShoesCatalogue();
CEquipCatalogue AccessoryCatalogue();
