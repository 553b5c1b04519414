#include "SaveAreas.h"

#include "CliError.h"
#include "savedata/SaveMap.h"

CSaveData OpenArea(const ByteVector& fileBytes, CArea area, const std::string& path) {
  CSaveData doc;
  if (!doc.Adopt(fileBytes, area))
    throw CCliError(path + " holds no game data (no \"DRAGON QUEST IX\" in any form it knows)");
  return doc;
}

bool AreaPresent(const CSaveData& doc) { return doc.ChecksumRangeFits(); }

uint32_t StoredChecksum(const CSaveData& doc) { return doc.ReadField(savemap::field::kChecksum); }
