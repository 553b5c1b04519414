// An ordered list of components that routes messages and broadcasts operations. The
// application's manager owns every component; a list-box manager only refers to its
// editors, which the application's manager lists too.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "framework/CompBase.h"

class CCompMgrBase {
 public:
  CCompMgrBase() = default;
  CCompMgrBase(const CCompMgrBase&) = delete;
  CCompMgrBase& operator=(const CCompMgrBase&) = delete;
  virtual ~CCompMgrBase() = default;  // does not delete the components

  virtual void RefreshAll(CSaveData& doc);
  virtual void CommitAll(CSaveData& doc);

  void Add(CCompBase* component) { components_.push_back(component); }
  CCompBase* FindByWindow(HWND window) const;
  CCompBase* FindById(uint16_t commandId) const;
  void SetFontAll(HFONT font) const;
  void DeleteAll();

  size_t ComponentCount() const { return components_.size(); }
  CCompBase* ComponentAt(size_t index) const { return components_[index]; }

 private:
  std::vector<CCompBase*> components_;
};
