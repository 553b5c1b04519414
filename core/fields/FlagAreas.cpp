/*
 * Describes each flag area as data: masked byte runs for the bit areas, a first offset, count and
 * size for the entry areas. Code that walks kFlagAreas numbers flags in run order, so the order of
 * the runs and the bits of their masks fix each flag's number.
 */
#include "fields/FlagAreas.h"

#include <bitset>
#include <iterator>

#include "savedata/SaveMap.h"

using namespace savemap;

namespace {

constexpr unsigned char kWholeByte = 0xFF;
// The destination flags are the low bits of a 3-byte number: its maximum says how many.
constexpr unsigned char kDestinationTopBits = static_cast<unsigned char>(field::kDestinations.maximum >> 16);

// Inserting a run or widening a mask shifts the number of every flag after it.
const CFlagBytes kTitleRuns[] = {
    {kTitleFirst, kTitleLast, kWholeByte},
    {kTitleTail, kTitleTail, kTitleTailBits},
    {kTitleExtra, kTitleExtra, kTitleExtraBits},
    {kTitleExtraLast, kTitleExtraLast, kTitleExtraLastBit},
};
// The last run here and the first of kCollectionRuns use the same byte, told apart only by their
// masks.
const CFlagBytes kCatalogueRuns[] = {
    {kCatalogueFirst, kCatalogueLast, kWholeByte},
    {kSharedFlagByte, kSharedFlagByte, kSharedCatalogueBits},
};
const CFlagBytes kCollectionRuns[] = {
    {kSharedFlagByte, kSharedFlagByte, kSharedCollectionBit},
    {kCollectionFirst, kCollectionLast, kWholeByte},
    {kCollectionTail, kCollectionTail, kCollectionTailBits},
};
// The number's two low bytes are flags throughout; the third counts only the bits its maximum
// reaches.
const CFlagBytes kDestinationRuns[] = {
    {kDestinations, kDestinations + 1, kWholeByte},
    {kDestinations + 2, kDestinations + 2, kDestinationTopBits},
};

}  // namespace

// For a bit area, bytes in the run times bits in the mask: a run from 10 to 12 with mask 0x07 adds
// 3 * 3 = 9.
uint32_t CFlagArea::Count() const {
  if (IsEntryArea()) return entryCount;
  uint32_t count = 0;
  for (size_t i = 0; i < runCount; ++i)
    count += (runs[i].last - runs[i].first + 1) * static_cast<uint32_t>(std::bitset<8>(runs[i].mask).count());
  return count;
}

// In the order of the settings list's rows.
const CFlagArea kFlagAreas[] = {
    {"destinations", kDestinationRuns, std::size(kDestinationRuns), 0, 0, 0},
    {"encyclopedia", nullptr, 0, kEncyclopedia, kEncyclopediaEntries, kEncyclopediaEntrySize},
    {"titles", kTitleRuns, std::size(kTitleRuns), 0, 0, 0},
    {"catalogue", kCatalogueRuns, std::size(kCatalogueRuns), 0, 0, 0},
    {"collection", kCollectionRuns, std::size(kCollectionRuns), 0, 0, 0},
    {"recipes", nullptr, 0, kAlchemyRecipes, kAlchemyRecipeEntries, kAlchemyRecipeEntrySize},
};
const size_t kFlagAreaCount = std::size(kFlagAreas);
