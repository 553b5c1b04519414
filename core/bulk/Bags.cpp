/*
 * Reads and writes bag slots through the document's offset-based accessors, a slot's id and count
 * sitting at the same index of two separate arrays. The id list that a fill writes also decides
 * which ids a slot edit may put in. Callers of the slot functions keep slot below bag.slots, as
 * the offsets are computed from it directly.
 */
#include "bulk/Bags.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "savedata/SaveData.h"

using namespace savemap;

namespace {

// An equipment catalogue's ids after its row 0, the empty slot, which no bag holds.
std::vector<uint16_t> CatalogueIds(MemberPart part) {
  const CChoiceTable& rows = ChoiceFieldOf(part)->table();
  std::vector<uint16_t> ids;
  ids.reserve(rows.size());
  // The male column serves because FromCatalogue puts the item's id in both; the cast keeps its
  // low 16 bits.
  for (size_t row = 1; row < rows.size(); ++row) ids.push_back(static_cast<uint16_t>(rows[row].male));
  return ids;
}

}  // namespace

const CBagRecord* FindBag(const char* name) {
  for (const CBagRecord& bag : kBags)
    if (std::strcmp(bag.name, name) == 0) return &bag;
  return nullptr;
}

const std::vector<uint16_t>& FillIds(const CBagRecord& bag) {
  static const std::array<std::vector<uint16_t>, kBagCount> ids = [] {
    std::array<std::vector<uint16_t>, kBagCount> built;
    for (const CBagRecord& each : kBags)
      built[BagRow(each)] = each.IsEquipment() ? CatalogueIds(each.part) : ExpandIds(each.ownList);
    return built;
  }();
  // BagRow subtracts addresses, so bag must be an element of kBags itself; a copy would give a
  // meaningless index.
  return ids[BagRow(bag)];
}

CBagSlot ReadBagSlot(const CSaveData& doc, const CBagRecord& bag, uint32_t slot) {
  return {static_cast<uint16_t>(doc.ReadValue(bag.idArray + kItemIdWidth * slot, kItemIdWidth)),
          doc.ReadByte(bag.countArray + slot)};
}

void StoreBagSlot(CSaveData& doc, const CBagRecord& bag, uint32_t slot, CBagSlot value) {
  doc.WriteValue(bag.idArray + kItemIdWidth * slot, kItemIdWidth, value.id);
  doc.WriteByte(bag.countArray + slot, value.count);
}

bool BagTakes(const CBagRecord& bag, uint16_t id) {
  const std::vector<uint16_t>& ids = FillIds(bag);
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

void ClearBag(CSaveData& doc, const CBagRecord& bag) {
  for (uint32_t slot = 0; slot < bag.slots; ++slot) StoreBagSlot(doc, bag, slot, {kNoItem, kEmptyBagCount});
}

void FillBag(CSaveData& doc, const CBagRecord& bag) {
  ClearBag(doc, bag);
  const std::vector<uint16_t>& ids = FillIds(bag);
  // Stops at whichever ends first, so ids beyond the bag's last slot are dropped.
  for (uint32_t slot = 0; slot < ids.size() && slot < bag.slots; ++slot)
    StoreBagSlot(doc, bag, slot, {ids[slot], kFullBagCount});
}
