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
  // Controls whose identifier is not the one the layout names them by; 0 when the layout
  // creates them in the order of their identifiers.
  int MisnamedControls() const { return misnamedControls_; }

 private:
  void CreateControlFont();
  void CreateControls();
  // Lets every list view lay itself out with the control font before the window is shown.
  void LayOutListViews();
  // Gives a component the next identifier, which must be the one it is named by,
  // registers it and creates its window.
  template <typename Component>
  Component* Place(int name, Component* component, const CPlacement& placement,
                   CCompMgrBase* recordManager = nullptr);

  CSaveFile doc_;
  CAppMenu menu_;
  HFONT font_ = nullptr;
  int misnamedControls_ = 0;
};
