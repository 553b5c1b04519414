// The two save areas a file holds, as the core names them (kOpenAreas), and a document
// opened on one of them.
#pragma once

#include <string>

#include "FileStore.h"
#include "savedata/SaveData.h"

// SaveArea::kSave1 (the save data) or SaveArea::kSuspend: the areas of kOpenAreas.
using CArea = SaveArea;

// The document over a file image with the given area open, as "開く" opens it. A file
// without game data in any form is an error naming the file and the reason.
CSaveData OpenArea(const ByteVector& fileBytes, CArea area, const std::string& path);

// Whether the file holds the whole checksummed range of the document's open area: only
// then is there a checksum to check or store.
bool AreaPresent(const CSaveData& doc);
// The checksum stored at area offset 132 and the one the area's bytes give.
uint32_t StoredChecksum(const CSaveData& doc);
