/*
 * Keeps list items and their records in step, and passes the selected record to each component to
 * show, store or set to its minimum or maximum. These calls go through SelectedEntry, so they do
 * nothing without a loaded document and a selection.
 */
#include "framework/LbMgrBase.h"

CInfo* CLbMgrBase::SelectedEntry() const {
  if (!doc_->IsLoaded()) return nullptr;
  const int index = GetCurSel();
  // The sign test comes first: -1 cast to size_t would be a huge index.
  if (index < 0 || static_cast<size_t>(index) >= entries_.size()) return nullptr;
  return entries_[index].get();
}

void CLbMgrBase::ClearEntries() {
  ResetContent();
  entries_.clear();
  // This pointer owns nothing and would dangle once its entry is destroyed.
  copied_ = nullptr;
}

void CLbMgrBase::AppendEntry(const char* text, std::unique_ptr<CInfo> entry) {
  AddString(text);
  entries_.push_back(std::move(entry));
}

void CLbMgrBase::OnCommand(WPARAM wParam, LPARAM /*lParam*/) {
  CInfo* entry = SelectedEntry();
  if (entry == nullptr || HIWORD(wParam) != LBN_SELCHANGE) return;
  for (size_t i = 0; i < ComponentCount(); ++i) ComponentAt(i)->ShowRecord(*doc_, *entry);
}

void CLbMgrBase::CommitSelected() {
  CInfo* entry = SelectedEntry();
  if (entry == nullptr) return;
  for (size_t i = 0; i < ComponentCount(); ++i) ComponentAt(i)->StoreRecord(*doc_, *entry);
}

void CLbMgrBase::MinimumSelected() {
  CInfo* entry = SelectedEntry();
  if (entry == nullptr) return;
  for (size_t i = 0; i < ComponentCount(); ++i) ComponentAt(i)->SetMinimum(*entry);
}

void CLbMgrBase::MaximumSelected() {
  CInfo* entry = SelectedEntry();
  if (entry == nullptr) return;
  for (size_t i = 0; i < ComponentCount(); ++i) ComponentAt(i)->SetMaximum(*entry);
}

// Works without a selection, since only the copied record is passed on.
void CLbMgrBase::PasteCopied() {
  if (copied_ == nullptr) return;
  for (size_t i = 0; i < ComponentCount(); ++i) ComponentAt(i)->ShowCopied(*doc_, *copied_);
}
