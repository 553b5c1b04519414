/*
 * Opens one area of a file image, turning a refusal into a CCliError, and answers for that area's
 * checksum through the document.
 */
#include "SaveAreas.h"

#include "CliError.h"
#include "savedata/SaveMap.h"

CSaveData OpenArea(const ByteVector& fileBytes, CArea area, const std::string& path) {
  CSaveData doc;
  if (!doc.Adopt(fileBytes, area)) throw CCliError(path + " " + doc.Container().RefusalText());
  return doc;
}

bool AreaPresent(const CSaveData& doc) { return doc.ChecksumRangeFits(); }

uint32_t StoredChecksum(const CSaveData& doc) { return doc.ReadField(savemap::field::kChecksum); }
