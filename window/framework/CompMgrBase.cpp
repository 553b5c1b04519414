#include "framework/CompMgrBase.h"

void CCompMgrBase::RefreshAll(CSaveData& doc) {
  const size_t count = components_.size();
  for (size_t i = 0; i < count; ++i) components_[i]->Refresh(doc);
}

void CCompMgrBase::CommitAll(CSaveData& doc) {
  const size_t count = components_.size();
  for (size_t i = 0; i < count; ++i) components_[i]->Commit(doc);
}

CCompBase* CCompMgrBase::FindByWindow(HWND window) const {
  for (CCompBase* component : components_)
    if (component->Handle() == window) return component;
  return nullptr;
}

CCompBase* CCompMgrBase::FindById(uint16_t commandId) const {
  for (CCompBase* component : components_)
    if (component->ControlId() == uint32_t{commandId}) return component;
  return nullptr;
}

void CCompMgrBase::SetFontAll(HFONT font) const {
  // No control repaints on its own: the layout sends the font before the main window is
  // first shown, which paints every control once, and a drop-down list asked to redraw
  // would paint itself at once.
  for (CCompBase* component : components_)
    if (component->Handle() != nullptr) {
      SendMessageA(component->Handle(), WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
      component->OnFontSent();
    }
}

void CCompMgrBase::DeleteAll() {
  for (CCompBase* component : components_) delete component;
  components_.clear();
}
