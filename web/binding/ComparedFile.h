// A second file chosen to be compared with the open document: kept apart from it (nothing of
// the document, its history or its unsaved state changes), opened on whichever area the
// document has open. Standard library only.
#pragma once

#include <string>
#include <vector>

#include "savedata/SaveData.h"

class CComparedFile {
 public:
  // Takes the file; a file without game data is not taken (what was compared before stays) and
  // the reason comes back in Japanese. Empty when taken.
  std::string Take(std::vector<unsigned char> bytes);
  bool IsTaken() const { return !bytes_.empty(); }
  void Drop();

  // The file opened on that area.
  const CSaveData& OpenedOn(SaveArea area);

 private:
  std::vector<unsigned char> bytes_;
  CSaveData opened_;
  SaveArea area_ = kOpenAreas[0].area;
};
