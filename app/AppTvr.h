// This program's application: the one save document, the menus, the control font and
// every child control of the main window.
#pragma once

#include "app/AppBase.h"
#include "app/AppMenu.h"
#include "savedata/SaveFile.h"

class CAppTvr : public CAppBase {
 public:
  CAppTvr();
  ~CAppTvr() override;

  LRESULT OnCreate(CREATESTRUCTA* creation) override;
  void OnCommand(WPARAM wParam, LPARAM lParam) override;
  void ShowInfo() const;

  CSaveFile& Document() { return doc_; }
  const CSaveFile& Document() const { return doc_; }
  const CAppMenu& Menu() const { return menu_; }
  HFONT ControlFont() const { return font_; }

 private:
  void CreateControlFont();
  void CreateControls();
  // Gives a component the next identifier, registers it and creates its window.
  template <typename Component>
  Component* Place(Component* component, const CPlacement& placement, CCompMgrBase* recordManager = nullptr);

  CSaveFile doc_;
  CAppMenu menu_;
  HFONT font_ = nullptr;
};
