/*
 * Take adopts into a separate candidate, so a refused file leaves the earlier one whole; OpenedOn
 * adopts the kept bytes anew when another area is asked for.
 */
#include "ComparedFile.h"

#include <utility>

std::string CComparedFile::Take(std::vector<unsigned char> bytes) {
  CSaveData candidate;
  if (!candidate.Adopt(bytes, kOpenAreas[0].area))
    return candidate.Container().RefusalText(Language::kJapanese);
  bytes_ = std::move(bytes);
  opened_ = std::move(candidate);
  area_ = kOpenAreas[0].area;
  return "";
}

void CComparedFile::Drop() {
  bytes_.clear();
  opened_ = CSaveData();
}

const CSaveData& CComparedFile::OpenedOn(SaveArea area) {
  if (IsTaken() && area_ != area) {
    opened_.Adopt(bytes_, area);
    area_ = area;
  }
  return opened_;
}
