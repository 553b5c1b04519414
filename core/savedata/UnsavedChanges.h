// Whether closing the document now would lose edits: the document's bytes are compared
// with those it held when it was last opened or saved. The one rule of every front end:
// every edit reaches the bytes ("決定" of either panel, an area copy, and the ticked commands
// of a save whose dialog was cancelled), while ticks alone do not; and an edit undone by
// hand leaves nothing to lose.
#pragma once

#include <vector>

class CSaveData;

class CUnsavedChanges {
 public:
  // After an open, whatever it left loaded, and after a save.
  void Remember(const CSaveData& doc);
  bool Any(const CSaveData& doc) const;

 private:
  std::vector<unsigned char> saved_;
};
