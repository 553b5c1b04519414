/*
 * Turns the program's job, equipment and appearance records into one common row shape, keeping
 * their order so that a row has the same index as its source record. Each accessor holds its table
 * in a function-local static and hands out a reference to it, which stays valid between calls.
 * Rows point at the name text of the source records instead of copying it.
 */
#include "character/ChoiceTables.h"

#include "character/EquipmentCatalogues.h"
#include "character/HumanTypeTables.h"
#include "character/JobTable.h"

namespace {

CChoiceTable FromJobs() {
  CChoiceTable rows;
  for (const CJobRecord& job : kJobTable) rows.push_back({job.name, job.id, job.id});
  return rows;
}

CChoiceTable FromCatalogue(const CEquipCatalogue& catalogue) {
  CChoiceTable rows;
  rows.reserve(catalogue.count);
  for (size_t i = 0; i < catalogue.count; ++i) {
    const CEquipRecord& item = catalogue.records[i];
    // item has to be a reference: name is an array inside the record, so a local copy would leave
    // the row's pointer dangling.
    rows.push_back({item.name, item.id, item.id});
  }
  return rows;
}

// A template because the type tables come both as plain arrays and as std::array, with different
// lengths.
template <typename Rows>
CChoiceTable FromTypes(const Rows& types) {
  CChoiceTable rows;
  for (const CHumanTypeRecord& type : types) rows.push_back({type.name, type.male, type.female});
  return rows;
}

}  // namespace

// Built once, on first use, from the program's own tables.
const CChoiceTable& JobChoices() {
  static const CChoiceTable rows = FromJobs();
  return rows;
}

// The pasted Slot ties each accessor to its source: Weapon defines WeaponChoices() from
// WeaponCatalogue().
#define TOVARUNE_CATALOGUE_CHOICES(Slot)                               \
  const CChoiceTable& Slot##Choices() {                                \
    static const CChoiceTable rows = FromCatalogue(Slot##Catalogue()); \
    return rows;                                                       \
  }
TOVARUNE_CATALOGUE_CHOICES(Weapon)
TOVARUNE_CATALOGUE_CHOICES(Shield)
TOVARUNE_CATALOGUE_CHOICES(Head)
TOVARUNE_CATALOGUE_CHOICES(Clothes)
TOVARUNE_CATALOGUE_CHOICES(Hand)
TOVARUNE_CATALOGUE_CHOICES(Pants)
TOVARUNE_CATALOGUE_CHOICES(Shoes)
TOVARUNE_CATALOGUE_CHOICES(Accessory)
#undef TOVARUNE_CATALOGUE_CHOICES

#define TOVARUNE_TYPE_CHOICES(Kind, table)             \
  const CChoiceTable& Kind##Choices() {                \
    static const CChoiceTable rows = FromTypes(table); \
    return rows;                                       \
  }
TOVARUNE_TYPE_CHOICES(HairStyle, kHairStyleTable)
TOVARUNE_TYPE_CHOICES(HairColour, kHairColourTable)
TOVARUNE_TYPE_CHOICES(Face, kFaceTable)
TOVARUNE_TYPE_CHOICES(Skin, kSkinTable)
TOVARUNE_TYPE_CHOICES(Eye, kEyeTable)
#undef TOVARUNE_TYPE_CHOICES
