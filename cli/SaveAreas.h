// The two save areas a file holds, as the open menu names them, and a document opened on
// one of them.
#pragma once

#include <string>

#include "FileStore.h"
#include "savedata/SaveData.h"

enum class CArea { Save, Suspend };

struct CAreaName {
  CArea area;
  const char* name;   // as the command line spells it
  const char* label;  // as the open menu shows it
};

constexpr CAreaName kAreaNames[] = {
    {CArea::Save, "save", "セーブデータ"},
    {CArea::Suspend, "suspend", "中断データ"},
};

const CAreaName& NameOf(CArea area);
CArea OtherArea(CArea area);

// The document over a file image with the given area open, as "開く" opens it. A file
// without game data in any form is an error naming the file and the reason.
CSaveData OpenArea(const ByteVector& fileBytes, CArea area, const std::string& path);

// Whether the file holds the whole checksummed range of the document's open area: only
// then is there a checksum to check or store.
bool AreaPresent(const CSaveData& doc);
// The checksum stored at area offset 132 and the one the area's bytes give.
uint32_t StoredChecksum(const CSaveData& doc);

// "コピー" of the menu: stores the open area's checksum and copies the whole open area
// onto the other one.
void CopyOpenAreaOnto(CSaveData& doc, CArea target);
