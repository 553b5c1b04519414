/*
 * Keeps whole document states on two stacks: an edit or redo pushes the current one onto undo_, an
 * undo pushes it onto redo_, so stepping back recomputes nothing.
 */
#include "EditHistory.h"

#include <algorithm>
#include <utility>

bool CEditHistory::Open(std::vector<unsigned char> fileBytes, SaveArea area) {
  CSaveData candidate;
  if (!candidate.Adopt(std::move(fileBytes), area)) return false;
  opened_ = candidate;
  savedPoint_ = candidate;
  document_ = std::move(candidate);
  undo_.clear();
  redo_.clear();
  area_ = area;
  return true;
}

bool CEditHistory::SameBytes(const CSaveData& a, const CSaveData& b) {
  if (a.FileSize() != b.FileSize() || a.IsLoaded() != b.IsLoaded()) return false;
  // std::equal takes b's length from a, so the size check must come first.
  return !a.IsLoaded() || std::equal(a.Bytes(), a.Bytes() + a.FileSize(), b.Bytes());
}

bool CEditHistory::Edit(const std::function<void(CSaveData&)>& change) {
  if (!IsOpen()) return false;
  CSaveData next = document_;
  change(next);
  if (SameBytes(next, document_)) return false;
  undo_.push_back(std::move(document_));
  document_ = std::move(next);
  // After edits A and B, an undo and then edit C, redo can no longer reach B.
  redo_.clear();
  return true;
}

bool CEditHistory::Undo() {
  if (undo_.empty()) return false;
  redo_.push_back(std::move(document_));
  document_ = std::move(undo_.back());
  undo_.pop_back();
  return true;
}

bool CEditHistory::Redo() {
  if (redo_.empty()) return false;
  undo_.push_back(std::move(document_));
  document_ = std::move(redo_.back());
  redo_.pop_back();
  return true;
}
