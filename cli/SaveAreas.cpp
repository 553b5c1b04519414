#include "SaveAreas.h"

#include "CliError.h"
#include "savedata/SaveMap.h"

namespace {

// The entries of the area table that the open menu's "セーブデータ" and "中断データ" open.
SaveArea TableAreaOf(CArea area) { return area == CArea::Save ? SaveArea::kSave1 : SaveArea::kSuspend; }

}  // namespace

const CAreaName& NameOf(CArea area) { return kAreaNames[area == CArea::Save ? 0 : 1]; }

CArea OtherArea(CArea area) { return area == CArea::Save ? CArea::Suspend : CArea::Save; }

CSaveData OpenArea(const ByteVector& fileBytes, CArea area, const std::string& path) {
  CSaveData doc;
  if (!doc.Adopt(fileBytes, TableAreaOf(area))) throw CCliError(path + " " + doc.Container().RefusalText());
  return doc;
}

bool AreaPresent(const CSaveData& doc) { return doc.ChecksumRangeFits(); }

uint32_t StoredChecksum(const CSaveData& doc) { return doc.ReadField(savemap::field::kChecksum); }

void CopyOpenAreaOnto(CSaveData& doc, CArea target) { doc.CopyArea(TableAreaOf(target)); }
