// A list box that is also a component manager: item i stands for entries[i], a record of
// the document, and the editors on the manager side show, store, reset or paste the
// record selected in the list.
#pragma once

#include <memory>
#include <vector>

#include "framework/CompMgrBase.h"
#include "framework/Controls.h"

class CLbMgrBase : public CListBox, public CCompMgrBase {
 public:
  explicit CLbMgrBase(CSaveData* doc) : doc_(doc) {}
  ~CLbMgrBase() override { ClearEntries(); }

  void OnCommand(WPARAM wParam, LPARAM lParam) override;
  virtual void CommitSelected();

  CInfo* SelectedEntry() const;
  void ClearEntries();
  void MinimumSelected();
  void MaximumSelected();
  void PasteCopied();
  void SetCopiedEntry(CInfo* entry) { copied_ = entry; }
  CInfo* CopiedEntry() const { return copied_; }

 protected:
  // Appends a list item together with its entry, which keeps item i = entry i.
  void AppendEntry(const char* text, std::unique_ptr<CInfo> entry);
  CInfo* EntryAt(size_t index) const { return entries_[index].get(); }
  CSaveData& Document() const { return *doc_; }

 private:
  CInfo* copied_ = nullptr;
  CSaveData* doc_;
  std::vector<std::unique_ptr<CInfo>> entries_;
};
