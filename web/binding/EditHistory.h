// The page's document: the file as opened, the document being edited, and every change made
// to it, so that each change (a member's "決定", a party value, an area copy, a save) can be
// taken back one at a time down to the file as opened, and done again. A change is kept as
// the runs of bytes it altered, each with its bytes before and after, not as a copy of the
// file: a step of "決定" costs some hundred bytes whatever the file's size. Standard library
// only: the binding hands bytes and calls in, the page never sees a CSaveData.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "savedata/SaveData.h"
#include "savedata/UnsavedChanges.h"

class CEditHistory {
 public:
  // Replaces everything with a new file opened on the given area. A file without game data
  // leaves the session as it was (the page keeps what was open) and returns false.
  bool Open(std::vector<unsigned char> fileBytes, SaveArea area);
  // The same with the file's document, adopted on that area already.
  void Open(CSaveData opened, SaveArea area);
  bool IsOpen() const { return document_.IsLoaded(); }
  SaveArea Area() const { return area_; }

  const CSaveData& Document() const { return document_; }
  const CSaveData& Opened() const { return opened_; }
  // Changes whenever the document does (an open, a change, an undo or a redo), so that what is
  // read from it once can be kept until then.
  uint64_t Revision() const { return revision_; }

  // Applies a change to a copy of the document; when it altered a byte, the copy becomes the
  // document and the bytes it altered the newest step. Returns whether anything changed. A
  // change keeps the file's size, as every edit of a save does; one that would not is
  // dropped and the document stays as it was.
  bool Edit(const std::function<void(CSaveData&)>& change);

  bool CanUndo() const { return done_ > 0; }
  bool CanRedo() const { return done_ < steps_.size(); }
  bool Undo();
  bool Redo();

  // Whether the document differs from what was last written out (or, before any save, from
  // the file as opened): what the page asks about before the tab is left.
  bool HasUnsavedEdits() const { return unsaved_.Any(document_); }
  void MarkSaved() { unsaved_.Remember(document_); }

 private:
  // A stretch of the image, by position in it.
  struct CRun {
    uint32_t position;
    uint32_t length;
  };
  // One change: its runs, and their bytes before and after it, run after run.
  struct CStep {
    std::vector<CRun> runs;
    std::vector<unsigned char> before;
    std::vector<unsigned char> after;
  };
  static CStep StepBetween(const CSaveData& from, const CSaveData& to);
  void Put(const CStep& step, const std::vector<unsigned char>& bytes);

  CSaveData opened_;
  CSaveData document_;
  CUnsavedChanges unsaved_;
  std::vector<CStep> steps_;  // oldest first; the first done_ of them are in the document
  size_t done_ = 0;
  SaveArea area_ = SaveArea::kSave1;
  uint64_t revision_ = 0;
};
