// The page's document: the file as opened, the document being edited, and every earlier state
// of it, so that each change (a member's "決定", a party value, an area copy, a save) can be
// taken back one at a time down to the file as opened, and done again. Standard library only:
// the binding hands bytes and calls in, the page never sees a CSaveData.
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "savedata/SaveData.h"

class CEditHistory {
 public:
  // Replaces everything with a new file opened on the given area. A file without game data
  // leaves the session as it was (the page keeps what was open) and returns false.
  bool Open(std::vector<unsigned char> fileBytes, SaveArea area);
  bool IsOpen() const { return document_.IsLoaded(); }
  SaveArea Area() const { return area_; }

  const CSaveData& Document() const { return document_; }
  const CSaveData& Opened() const { return opened_; }

  // Applies a change to a copy of the document; when it altered a byte, the copy becomes the
  // document and the state before it the newest undo step. Returns whether anything changed.
  bool Edit(const std::function<void(CSaveData&)>& change);

  bool CanUndo() const { return !undo_.empty(); }
  bool CanRedo() const { return !redo_.empty(); }
  bool Undo();
  bool Redo();

  // Whether the document differs from what was last written out (or, before any save, from
  // the file as opened): what the page asks about before the tab is left.
  bool HasUnsavedEdits() const { return !SameBytes(document_, savedPoint_); }
  void MarkSaved() { savedPoint_ = document_; }

  static bool SameBytes(const CSaveData& a, const CSaveData& b);

 private:
  CSaveData opened_;
  CSaveData document_;
  CSaveData savedPoint_;
  std::vector<CSaveData> undo_;
  std::vector<CSaveData> redo_;
  SaveArea area_ = SaveArea::kSave1;
};
