// This program's application: the one save document, the menus, the control font and
// every child control of the main window. The document is opened from the menu, its
// shortcut, a file dropped on the window or the file on the command line, all in one way;
// before an open or a close would lose edits, the user is asked whether to save them.
#pragma once

#include "app/AppBase.h"
#include "app/AppMenu.h"
#include "savedata/SaveFile.h"
#include "savedata/UnsavedChanges.h"

class CAppTvr : public CAppBase {
 public:
  CAppTvr();
  ~CAppTvr() override;

  LRESULT OnCreate(CREATESTRUCTA* creation) override;
  void OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnClose() override;
  // Signing out or shutting down asks the same question as closing, when edits would be lost.
  bool OnQueryEndSession() override;
  // "保存" and the area copies are grey while no file is open.
  void OnInitMenu(HMENU menu) override;
  void OnDropFiles(HDROP files) override;
  // Opens the file that the command line names, if it names one.
  void OnStarted() override;
  int DefaultButtonFor(HWND focus) const override;
  void ShowInfo() const;

  // The command line as WinMain gets it, without the program's name.
  void SetCommandLine(const char* commandLine) { commandLine_ = commandLine != nullptr ? commandLine : ""; }
  bool HasUnsavedChanges() const { return unsaved_.Any(doc_); }

  CSaveFile& Document() { return doc_; }
  const CSaveFile& Document() const { return doc_; }
  const CAppMenu& Menu() const { return menu_; }
  HFONT ControlFont() const { return font_; }
  // Controls whose identifier is not the one the layout names them by; 0 when the layout
  // creates them in the order of their identifiers.
  int MisnamedControls() const { return misnamedControls_; }

 private:
  // An Open command: the area of the command, from the open dialog or from the path.
  void OpenFile(unsigned openCommand, const char* path);
  // The Save command: the settings list's ticked commands, then the save dialog and the
  // file. Returns whether the file was written.
  bool SaveDocument();
  // Asks, when there are edits to lose, whether to save them first. Returns whether the
  // document may go: nothing to lose, saved, or the user chose not to save.
  bool MayLetDocumentGo();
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
  CUnsavedChanges unsaved_;
  std::string commandLine_;
};
