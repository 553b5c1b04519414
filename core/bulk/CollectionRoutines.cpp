/*
 * Empties or fills regions of the save area: whole runs of bytes are overwritten, while a byte
 * that also holds other bits is read, masked and written back. The catalogue and the collection
 * meet in one such byte, kSharedFlagByte. Each of their routines changes just its own bits there,
 * so the commands of one area leave the other's flags alone in whatever order they run.
 */
#include "bulk/CollectionRoutines.h"

#include <cstdint>

#include "bulk/Bags.h"
#include "bulk/CommandTable.h"
#include "savedata/SaveData.h"
#include "savedata/SaveMap.h"

using namespace savemap;

namespace {

// Both ends are included: 5 to 7 writes three bytes, and a last below first writes none.
void StoreBytes(CSaveData& doc, uint32_t first, uint32_t last, unsigned char value) {
  for (uint32_t offset = first; offset <= last; ++offset) doc.WriteByte(offset, value);
}

void KeepBits(CSaveData& doc, uint32_t offset, unsigned char mask) {
  doc.WriteByte(offset, static_cast<unsigned char>(doc.ReadByte(offset) & mask));
}

void SetBits(CSaveData& doc, uint32_t offset, unsigned char mask) {
  doc.WriteByte(offset, static_cast<unsigned char>(doc.ReadByte(offset) | mask));
}

}  // namespace

// Needs a row made by CRows::BagRow, which sets the bag pointer dereferenced here.
void BagClear(CSaveData& doc, const CSettingCommand& command) { ClearBag(doc, *command.bag); }
void BagMax(CSaveData& doc, const CSettingCommand& command) { FillBag(doc, *command.bag); }

void EncyclopediaClear(CSaveData& doc, const CSettingCommand&) {
  for (uint32_t k = 0; k < kEncyclopediaEntries; ++k)
    doc.WriteValue(kEncyclopedia + kEncyclopediaEntrySize * k, kEncyclopediaEntrySize, 0);
}

void EncyclopediaMax(CSaveData& doc, const CSettingCommand&) {
  for (uint32_t k = 0; k < kEncyclopediaEntries; ++k)
    doc.WriteByte(kEncyclopedia + kEncyclopediaEntrySize * k, kEncyclopediaSeen);
}

void TitleClear(CSaveData& doc, const CSettingCommand&) {
  StoreBytes(doc, kTitleFirst, kTitleTail, 0);  // the whole tail byte, bit 7 included
  doc.WriteByte(kTitleExtra, 0);
  // Masked rather than zeroed, so the byte's other bits survive.
  KeepBits(doc, kTitleExtraLast, static_cast<unsigned char>(~kTitleExtraLastBit));
}

void TitleMax(CSaveData& doc, const CSettingCommand&) {
  StoreBytes(doc, kTitleFirst, kTitleLast, 0xFF);
  doc.WriteByte(kTitleTail, kTitleTailBits);
  doc.WriteByte(kTitleExtra, kTitleExtraBits);  // replaces the whole byte
  SetBits(doc, kTitleExtraLast, kTitleExtraLastBit);
}

void CatalogClear(CSaveData& doc, const CSettingCommand&) {
  StoreBytes(doc, kCatalogueFirst, kCatalogueLast, 0);
  // The mask names what stays, not what goes: 0xFF becomes 0x80, and the collection's flag is
  // kept.
  KeepBits(doc, kSharedFlagByte, kSharedCollectionBit);
}

void CatalogMax(CSaveData& doc, const CSettingCommand&) {
  StoreBytes(doc, kCatalogueFirst, kCatalogueLast, 0xFF);
  SetBits(doc, kSharedFlagByte, kSharedCatalogueBits);
}

void CollectionClear(CSaveData& doc, const CSettingCommand&) {
  StoreBytes(doc, kCollectionFirst, kCollectionTail, 0);  // the whole tail byte
  // The opposite mask of CatalogClear: 0xFF becomes 0x7F.
  KeepBits(doc, kSharedFlagByte, kSharedCatalogueBits);
}

void CollectionMax(CSaveData& doc, const CSettingCommand&) {
  StoreBytes(doc, kCollectionFirst, kCollectionLast, 0xFF);
  doc.WriteByte(kCollectionTail, kCollectionTailBits);
  SetBits(doc, kSharedFlagByte, kSharedCollectionBit);
}

void AlchemyClear(CSaveData& doc, const CSettingCommand&) {
  for (uint32_t k = 0; k < kAlchemyRecipeEntries; ++k)
    doc.WriteByte(kAlchemyRecipes + kAlchemyRecipeEntrySize * k, 0);
}

void AlchemyMax(CSaveData& doc, const CSettingCommand&) {
  // The value is asked for per entry, by index k, instead of being one constant for the whole
  // area.
  for (uint32_t k = 0; k < kAlchemyRecipeEntries; ++k)
    doc.WriteByte(kAlchemyRecipes + kAlchemyRecipeEntrySize * k, AlchemyRecipeFull(k));
}
