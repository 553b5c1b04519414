// The tables behind every drop-down of a member: the job, the eight equipment slots and
// the five appearance types. A row has the text the list shows and the value stored for a
// male and for a female member (the same for jobs and items). List position i is row i.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

struct CChoiceRow {
  const char* name;
  uint32_t male;
  uint32_t female;

  uint32_t Value(bool isFemale) const { return isFemale ? female : male; }
};

using CChoiceTable = std::vector<CChoiceRow>;

const CChoiceTable& JobChoices();
// Equipment catalogues, row 0 being the empty slot.
const CChoiceTable& WeaponChoices();
const CChoiceTable& ShieldChoices();
const CChoiceTable& HeadChoices();
const CChoiceTable& ClothesChoices();
const CChoiceTable& HandChoices();
const CChoiceTable& PantsChoices();
const CChoiceTable& ShoesChoices();
const CChoiceTable& AccessoryChoices();
// Appearance types, row 0 being "不明".
const CChoiceTable& HairStyleChoices();
const CChoiceTable& HairColourChoices();
const CChoiceTable& FaceChoices();
const CChoiceTable& SkinChoices();
const CChoiceTable& EyeChoices();
