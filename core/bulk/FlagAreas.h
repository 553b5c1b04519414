// The flag areas of the save: the titles, the catalogue, the collection and the destination
// flags are single bits; the encyclopedia and the alchemy recipes are entries whose first
// byte is not 0 once the entry is known. Every region comes from the save map, so the bulk
// commands that clear and fill these areas and the diff that reports them agree on each bit.
// Each area is one record with its name and the label its settings rows are made from.
#pragma once

#include <cstddef>
#include <cstdint>

#include "savedata/SaveMap.h"

// The bits of mask in every byte from first to last, both included.
struct CFlagBytes {
  uint32_t first;
  uint32_t last;
  unsigned char mask;
};

// An area of flags. Bit areas number their flags from 0 in file order: byte by byte, bit 0
// first, counting only the bits of each run's mask. Entry areas number their entries; entry
// k is the byte at entryFirst + entrySize * k.
struct CFlagArea {
  const char* name;   // "titles": how the diff names it, and its commands ("titles-max")
  const char* label;  // "称号": its settings rows are "称号クリア" and "称号Max"
  const CFlagBytes* runs;
  size_t runCount;
  uint32_t entryFirst;
  uint32_t entryCount;  // 0 for a bit area
  uint32_t entrySize;

  constexpr bool IsEntryArea() const { return entryCount > 0; }
  // How many flags or entries the area holds.
  uint32_t Count() const;
};

namespace flagarea {

constexpr unsigned char kWholeByte = 0xFF;
// The destination flags are the low bits of a 3-byte number: its maximum says how many.
constexpr unsigned char kDestinationTopBits =
    static_cast<unsigned char>(savemap::field::kDestinations.maximum >> 16);

inline constexpr CFlagBytes kTitleRuns[] = {
    {savemap::kTitleFirst, savemap::kTitleLast, kWholeByte},
    {savemap::kTitleTail, savemap::kTitleTail, savemap::kTitleTailBits},
    {savemap::kTitleExtra, savemap::kTitleExtra, savemap::kTitleExtraBits},
    {savemap::kTitleExtraLast, savemap::kTitleExtraLast, savemap::kTitleExtraLastBit},
};
inline constexpr CFlagBytes kCatalogueRuns[] = {
    {savemap::kCatalogueFirst, savemap::kCatalogueLast, kWholeByte},
    {savemap::kSharedFlagByte, savemap::kSharedFlagByte, savemap::kSharedCatalogueBits},
};
inline constexpr CFlagBytes kCollectionRuns[] = {
    {savemap::kSharedFlagByte, savemap::kSharedFlagByte, savemap::kSharedCollectionBit},
    {savemap::kCollectionFirst, savemap::kCollectionLast, kWholeByte},
    {savemap::kCollectionTail, savemap::kCollectionTail, savemap::kCollectionTailBits},
};
inline constexpr CFlagBytes kDestinationRuns[] = {
    {savemap::kDestinations, savemap::kDestinations + 1, kWholeByte},
    {savemap::kDestinations + 2, savemap::kDestinations + 2, kDestinationTopBits},
};

template <size_t N>
constexpr CFlagArea BitArea(const char* name, const char* label, const CFlagBytes (&runs)[N]) {
  return {name, label, runs, N, 0, 0, 0};
}
constexpr CFlagArea EntryArea(const char* name, const char* label, uint32_t first, uint32_t count,
                              uint32_t size) {
  return {name, label, nullptr, 0, first, count, size};
}

inline constexpr CFlagArea kDestinations = BitArea("destinations", "行き先", kDestinationRuns);
inline constexpr CFlagArea kEncyclopedia =
    EntryArea("encyclopedia", "図鑑", savemap::kEncyclopedia, savemap::kEncyclopediaEntries,
              savemap::kEncyclopediaEntrySize);
inline constexpr CFlagArea kTitles = BitArea("titles", "称号", kTitleRuns);
inline constexpr CFlagArea kCatalogue = BitArea("catalogue", "カタログ", kCatalogueRuns);
inline constexpr CFlagArea kCollection = BitArea("collection", "收集アイテム", kCollectionRuns);
inline constexpr CFlagArea kRecipes =
    EntryArea("recipes", "炼金", savemap::kAlchemyRecipes, savemap::kAlchemyRecipeEntries,
              savemap::kAlchemyRecipeEntrySize);

}  // namespace flagarea

// Every flag area, in the order the diff reports them.
inline constexpr const CFlagArea* kFlagAreas[] = {
    &flagarea::kDestinations, &flagarea::kEncyclopedia, &flagarea::kTitles,
    &flagarea::kCatalogue,    &flagarea::kCollection,   &flagarea::kRecipes,
};
constexpr size_t kFlagAreaCount = sizeof kFlagAreas / sizeof kFlagAreas[0];

// The stretches of the area that hold its flags, runs that touch each other joined: what its
// commands write. At most two for every area of the save.
struct CFlagExtent {
  savemap::CByteRange ranges[2];
  size_t count;
};
constexpr CFlagExtent ExtentOf(const CFlagArea& area) {
  CFlagExtent extent{};
  if (area.IsEntryArea()) {
    extent.ranges[extent.count++] = {area.entryFirst, area.entrySize * area.entryCount};
    return extent;
  }
  for (size_t r = 0; r < area.runCount; ++r) {
    const CFlagBytes& run = area.runs[r];
    savemap::CByteRange* last = extent.count > 0 ? &extent.ranges[extent.count - 1] : nullptr;
    if (last != nullptr && last->offset + last->length == run.first)
      last->length += run.last - run.first + 1;
    else
      extent.ranges[extent.count++] = {run.first, run.last - run.first + 1};
  }
  return extent;
}
