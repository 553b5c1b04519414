/*
 * Carries out the clear and max commands by overwriting fixed places in the document's open area.
 * The bag commands go through ClearBag and FillBag, the flag collections through StoreBytes,
 * KeepBits and SetBits. Catalogue and collection share the byte kSharedFlagByte, so their commands
 * mask it instead of storing it whole. The command argument is ignored throughout, and no checksum
 * is stored here, so that is left to the caller.
 */
#include "bulk/CollectionRoutines.h"

#include <cstdint>

#include "bulk/Bags.h"
#include "savedata/SaveData.h"
#include "savedata/SaveMap.h"

using namespace savemap;

namespace {

// Bags by their row of kBags.
enum BagIndex { kItem, kWeapon, kShield, kHead, kClothes, kHand, kPants, kShoes, kAccessory };

// The index goes straight into kBags, so BagIndex must list the bags in the same order as that
// table's rows.
void ClearBag(CSaveData& doc, BagIndex index) {
  const CBagRecord& bag = kBags[index];
  for (uint32_t slot = 0; slot < bag.slots; ++slot) StoreBagSlot(doc, bag, slot, {kNoItem, kEmptyBagCount});
}

void FillBag(CSaveData& doc, BagIndex index) {
  // Emptying the bag first leaves no old items in the slots behind the list. What the bag held
  // before is lost, counts included.
  ClearBag(doc, index);
  const CBagRecord& bag = kBags[index];
  const std::vector<uint16_t> ids = bag.ids();
  // Both limits are needed: a short list leaves the remaining slots empty, and a long one is cut
  // off at the bag's size.
  for (uint32_t slot = 0; slot < ids.size() && slot < bag.slots; ++slot)
    StoreBagSlot(doc, bag, slot, {ids[slot], kFullBagCount});
}

// Both ends are written, so last is the offset of the final byte, not one past it.
void StoreBytes(CSaveData& doc, uint32_t first, uint32_t last, unsigned char value) {
  for (uint32_t offset = first; offset <= last; ++offset) doc.WriteByte(offset, value);
}

// The mask names the bits that survive, not those to clear: 0xB5 kept with 0x0F becomes 0x05.
void KeepBits(CSaveData& doc, uint32_t offset, unsigned char mask) {
  doc.WriteByte(offset, static_cast<unsigned char>(doc.ReadByte(offset) & mask));
}

// Bits already set stay set: 0x05 with mask 0x80 becomes 0x85.
void SetBits(CSaveData& doc, uint32_t offset, unsigned char mask) {
  doc.WriteByte(offset, static_cast<unsigned char>(doc.ReadByte(offset) | mask));
}

}  // namespace

void BagClearItem(CSaveData& doc, const CSettingCommand&) { ClearBag(doc, kItem); }
void BagMaxItem(CSaveData& doc, const CSettingCommand&) { FillBag(doc, kItem); }
void BagClearWeapon(CSaveData& doc, const CSettingCommand&) { ClearBag(doc, kWeapon); }
void BagMaxWeapon(CSaveData& doc, const CSettingCommand&) { FillBag(doc, kWeapon); }
void BagClearShield(CSaveData& doc, const CSettingCommand&) { ClearBag(doc, kShield); }
void BagMaxShield(CSaveData& doc, const CSettingCommand&) { FillBag(doc, kShield); }
void BagClearClothes(CSaveData& doc, const CSettingCommand&) { ClearBag(doc, kClothes); }
void BagMaxClothes(CSaveData& doc, const CSettingCommand&) { FillBag(doc, kClothes); }
void BagClearPants(CSaveData& doc, const CSettingCommand&) { ClearBag(doc, kPants); }
void BagMaxPants(CSaveData& doc, const CSettingCommand&) { FillBag(doc, kPants); }
void BagClearHead(CSaveData& doc, const CSettingCommand&) { ClearBag(doc, kHead); }
void BagMaxHead(CSaveData& doc, const CSettingCommand&) { FillBag(doc, kHead); }
void BagClearHand(CSaveData& doc, const CSettingCommand&) { ClearBag(doc, kHand); }
void BagMaxHand(CSaveData& doc, const CSettingCommand&) { FillBag(doc, kHand); }
void BagClearShoes(CSaveData& doc, const CSettingCommand&) { ClearBag(doc, kShoes); }
void BagMaxShoes(CSaveData& doc, const CSettingCommand&) { FillBag(doc, kShoes); }
void BagClearAccessory(CSaveData& doc, const CSettingCommand&) { ClearBag(doc, kAccessory); }
void BagMaxAccessory(CSaveData& doc, const CSettingCommand&) { FillBag(doc, kAccessory); }

void EncyclopediaClear(CSaveData& doc, const CSettingCommand&) {
  // Zeroes the full width of each entry, whereas EncyclopediaMax writes one byte of it.
  for (uint32_t k = 0; k < kEncyclopediaEntries; ++k)
    doc.WriteValue(kEncyclopedia + kEncyclopediaEntrySize * k, kEncyclopediaEntrySize, 0);
}

void EncyclopediaMax(CSaveData& doc, const CSettingCommand&) {
  // Only the byte at the start of each entry is written; the rest of the entry keeps its values.
  for (uint32_t k = 0; k < kEncyclopediaEntries; ++k)
    doc.WriteByte(kEncyclopedia + kEncyclopediaEntrySize * k, kEncyclopediaSeen);
}

void TitleClear(CSaveData& doc, const CSettingCommand&) {
  StoreBytes(doc, kTitleFirst, kTitleTail, 0);  // the whole tail byte, bit 7 included
  doc.WriteByte(kTitleExtra, 0);
  // The complement keeps every bit but this one. The ~ operator yields an int, hence the cast back
  // to a byte.
  KeepBits(doc, kTitleExtraLast, static_cast<unsigned char>(~kTitleExtraLastBit));
}

void TitleMax(CSaveData& doc, const CSettingCommand&) {
  // Stops at kTitleLast because the tail byte must not become 0xFF; it is stored next with
  // kTitleTailBits alone.
  StoreBytes(doc, kTitleFirst, kTitleLast, 0xFF);
  doc.WriteByte(kTitleTail, kTitleTailBits);
  doc.WriteByte(kTitleExtra, kTitleExtraBits);  // replaces the whole byte
  SetBits(doc, kTitleExtraLast, kTitleExtraLastBit);
}

void CatalogClear(CSaveData& doc, const CSettingCommand&) {
  StoreBytes(doc, kCatalogueFirst, kCatalogueLast, 0);
  // Keeps the collection's bit, so clearing the catalogue does not undo CollectionMax. Every bit
  // outside that mask becomes 0.
  KeepBits(doc, kSharedFlagByte, kSharedCollectionBit);
}

void CatalogMax(CSaveData& doc, const CSettingCommand&) {
  StoreBytes(doc, kCatalogueFirst, kCatalogueLast, 0xFF);
  // Adds the catalogue's bits and leaves the collection's bit as it was.
  SetBits(doc, kSharedFlagByte, kSharedCatalogueBits);
}

void CollectionClear(CSaveData& doc, const CSettingCommand&) {
  StoreBytes(doc, kCollectionFirst, kCollectionTail, 0);  // the whole tail byte
  // The mirror of CatalogClear: here the catalogue's bits are the ones that survive.
  KeepBits(doc, kSharedFlagByte, kSharedCatalogueBits);
}

void CollectionMax(CSaveData& doc, const CSettingCommand&) {
  StoreBytes(doc, kCollectionFirst, kCollectionLast, 0xFF);
  // The tail byte is replaced whole, while the shared byte below is only added to.
  doc.WriteByte(kCollectionTail, kCollectionTailBits);
  SetBits(doc, kSharedFlagByte, kSharedCollectionBit);
}

void AlchemyClear(CSaveData& doc, const CSettingCommand&) {
  // Steps by the entry size but writes one byte each time, so any other bytes of an entry stay
  // unchanged.
  for (uint32_t k = 0; k < kAlchemyRecipeEntries; ++k)
    doc.WriteByte(kAlchemyRecipes + kAlchemyRecipeEntrySize * k, 0);
}

void AlchemyMax(CSaveData& doc, const CSettingCommand&) {
  // The full value is asked for per recipe index, so it need not be the same for all entries.
  for (uint32_t k = 0; k < kAlchemyRecipeEntries; ++k)
    doc.WriteByte(kAlchemyRecipes + kAlchemyRecipeEntrySize * k, AlchemyRecipeFull(k));
}
