// The routines behind the collection rows of the settings list: empty or fill each of the
// nine bags, and clear or set the encyclopedia, title, catalogue, collection and alchemy
// recipe areas. Each works on fixed regions of the open save area; the bag routines take the
// bag from the command's record, the others ignore it. Writes outside the file are skipped
// one by one.
#pragma once

class CSaveData;
struct CSettingCommand;

// The bag of the command's row (CSettingCommand::bag): ClearBag / FillBag.
void BagClear(CSaveData& doc, const CSettingCommand& command);
void BagMax(CSaveData& doc, const CSettingCommand& command);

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
