// Whether closing the document now would lose edits: the document's bytes are compared
// with those it held when it was last opened or saved. Every edit of the window reaches
// the bytes ("決定" of either panel, an area copy, and the ticked commands of a save whose
// dialog was cancelled), while ticks alone do not; and an edit undone by hand leaves
// nothing to lose.
#pragma once

#include <algorithm>
#include <vector>

#include "savedata/SaveData.h"

class CUnsavedChanges {
 public:
  // After an open, whatever it left loaded, and after a save.
  void Remember(const CSaveData& doc) {
    saved_.assign(doc.Bytes(), doc.Bytes() + (doc.IsLoaded() ? doc.FileSize() : 0));
  }
  bool Any(const CSaveData& doc) const {
    if (!doc.IsLoaded()) return false;
    return doc.FileSize() != saved_.size() || !std::equal(saved_.begin(), saved_.end(), doc.Bytes());
  }

 private:
  std::vector<unsigned char> saved_;
};
