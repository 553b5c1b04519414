// The editable values the page shows: the schema its controls are made from (the member form,
// the party values, the commands and the bags, with labels, kinds and limits from the core's
// tables), the values read, and the edits stored by those records. Registers its functions with
// the binding.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "fields/Catalogue.h"
#include "fields/SaveDiff.h"

class CSaveData;

// A bag slot as one side of a change shows it: the item as the bag lists it ("" for an empty
// slot, the id for one the bag does not list) and the count.
struct CSlotSide {
  std::string item;
  uint32_t count = 0;
};
struct CSlotChange {
  const char* bag;  // the bag's ASCII name
  uint32_t slot;
  CSlotSide before;
  CSlotSide after;
};

// Where a change lies when it is a bag slot (its value covers the slot's id and its count):
// the bag's row of kBags and the slot.
struct CBagPlace {
  size_t bag;
  uint32_t slot;
};
std::optional<CBagPlace> BagPlaceOf(const CValueChange& change);

// Names the bag slots among a diff's changes by their bytes, each bag's items looked up once.
class CBagSlotNamer {
 public:
  CBagSlotNamer(const CSaveData& before, const CSaveData& after) : before_(before), after_(after) {}
  // Nothing for a change that is no bag slot.
  std::optional<CSlotChange> Named(const CValueChange& change);

 private:
  const CSaveData& before_;
  const CSaveData& after_;
  std::map<size_t, const std::vector<fields::COption>*> items_;  // by row of kBags
};

void BindPageValues();
