/*
 * Supplies the id lists that fill the bags: the item bag's from a table of runs, the others from
 * the equipment catalogues. Each function builds a new vector on every call, so callers own what
 * they get.
 */
#include "bulk/BagIdLists.h"

#include "character/EquipmentCatalogues.h"

namespace {

// Item bag, 146 ids.
const CIdRun kItemRuns[] = {
    {22000, 22039}, {22041, 22041}, {22045, 22053}, {22070, 22126}, {22141, 22144}, {22256, 22290},
};

template <size_t N>
constexpr CIdList ListOf(const CIdRun (&runs)[N]) {
  // N comes from the array's type, so the count follows the table. Only a pointer is kept, so the
  // runs must outlive the list.
  return CIdList{runs, N};
}

// A catalogue's ids after its row 0, the empty slot, which no bag holds.
std::vector<uint16_t> CatalogueIds(const CEquipCatalogue& catalogue) {
  std::vector<uint16_t> ids;
  ids.reserve(catalogue.count);
  // Starting at 1 skips the empty slot's row; a catalogue of one row or none gives an empty list.
  for (size_t i = 1; i < catalogue.count; ++i) ids.push_back(static_cast<uint16_t>(catalogue.records[i].id));
  return ids;
}

}  // namespace

namespace bagids {
const CIdList kItem = ListOf(kItemRuns);
std::vector<uint16_t> Item() { return ExpandIds(kItem); }
std::vector<uint16_t> Weapon() { return CatalogueIds(WeaponCatalogue()); }
std::vector<uint16_t> Shield() { return CatalogueIds(ShieldCatalogue()); }
std::vector<uint16_t> Clothes() { return CatalogueIds(ClothesCatalogue()); }
std::vector<uint16_t> Pants() { return CatalogueIds(PantsCatalogue()); }
std::vector<uint16_t> Head() { return CatalogueIds(HeadCatalogue()); }
std::vector<uint16_t> Hand() { return CatalogueIds(HandCatalogue()); }
std::vector<uint16_t> Shoes() { return CatalogueIds(ShoesCatalogue()); }
std::vector<uint16_t> Accessory() { return CatalogueIds(AccessoryCatalogue()); }
}  // namespace bagids

// The runs expand in table order, both ends included: 22000 to 22039 gives 40 ids, and 22041 to
// 22041 gives one. The counter is wider than the ids, so a run ending at 65535 would still stop.
std::vector<uint16_t> ExpandIds(const CIdList& list) {
  std::vector<uint16_t> ids;
  for (const CIdRun& run : list)
    for (uint32_t id = run.first; id <= run.last; ++id) ids.push_back(static_cast<uint16_t>(id));
  return ids;
}
