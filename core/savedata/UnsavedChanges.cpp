/*
 * Keeps its own copy of the image, without the document's extra zero byte; with nothing loaded the
 * copy is empty.
 */
#include "savedata/UnsavedChanges.h"

#include <algorithm>

#include "savedata/SaveData.h"

void CUnsavedChanges::Remember(const CSaveData& doc) {
  saved_.assign(doc.Bytes(), doc.Bytes() + (doc.IsLoaded() ? doc.FileSize() : 0));
}

bool CUnsavedChanges::Any(const CSaveData& doc) const {
  if (!doc.IsLoaded()) return false;
  return doc.FileSize() != saved_.size() || !std::equal(saved_.begin(), saved_.end(), doc.Bytes());
}
