// The routines behind the collection rows of the settings list: empty or fill each of the
// nine bags, and clear or set the encyclopedia, title, catalogue, collection and alchemy
// recipe areas. Each works on fixed regions of the open save area and ignores the command
// record it is handed; writes outside the file are skipped one by one.
#pragma once

class CSaveData;
struct CSettingCommand;

// Clear: every slot id 65535, every count 0. Max: clear, then the bag's id list from
// slot 0 on, 99 of each; the slots behind the list stay empty.
void BagClearItem(CSaveData& doc, const CSettingCommand& command);
void BagMaxItem(CSaveData& doc, const CSettingCommand& command);
void BagClearWeapon(CSaveData& doc, const CSettingCommand& command);
void BagMaxWeapon(CSaveData& doc, const CSettingCommand& command);
void BagClearShield(CSaveData& doc, const CSettingCommand& command);
void BagMaxShield(CSaveData& doc, const CSettingCommand& command);
void BagClearClothes(CSaveData& doc, const CSettingCommand& command);
void BagMaxClothes(CSaveData& doc, const CSettingCommand& command);
void BagClearPants(CSaveData& doc, const CSettingCommand& command);
void BagMaxPants(CSaveData& doc, const CSettingCommand& command);
void BagClearHead(CSaveData& doc, const CSettingCommand& command);
void BagMaxHead(CSaveData& doc, const CSettingCommand& command);
void BagClearHand(CSaveData& doc, const CSettingCommand& command);
void BagMaxHand(CSaveData& doc, const CSettingCommand& command);
void BagClearShoes(CSaveData& doc, const CSettingCommand& command);
void BagMaxShoes(CSaveData& doc, const CSettingCommand& command);
void BagClearAccessory(CSaveData& doc, const CSettingCommand& command);
void BagMaxAccessory(CSaveData& doc, const CSettingCommand& command);

// Clear zeroes all four bytes of every entry; Max marks only the first byte of each.
void EncyclopediaClear(CSaveData& doc, const CSettingCommand& command);
void EncyclopediaMax(CSaveData& doc, const CSettingCommand& command);
// Title flags; Max leaves bit 7 of 16020 and bits 0, 5, 6 of 16040 clear, Clear clears them.
void TitleClear(CSaveData& doc, const CSettingCommand& command);
void TitleMax(CSaveData& doc, const CSettingCommand& command);
// Catalogue flags: bytes 12123..12239 and bits 0-6 of 12240.
void CatalogClear(CSaveData& doc, const CSettingCommand& command);
void CatalogMax(CSaveData& doc, const CSettingCommand& command);
// Collection flags: bit 7 of 12240, bytes 12241..12268, bits 0-6 of 12269.
void CollectionClear(CSaveData& doc, const CSettingCommand& command);
void CollectionMax(CSaveData& doc, const CSettingCommand& command);
// Alchemy recipes: the first byte of each 2-byte entry only.
void AlchemyClear(CSaveData& doc, const CSettingCommand& command);
void AlchemyMax(CSaveData& doc, const CSettingCommand& command);
