// The menu bar and its pop-ups, built in code from the document's area table, and the
// two menu commands that need a menu of their own: opening an area and copying one.
#pragma once

#include <windows.h>

#include "app/MenuIds.h"
#include "savedata/SaveFile.h"

class CAppMenu {
 public:
  explicit CAppMenu(CSaveFile* doc);
  ~CAppMenu();
  CAppMenu(const CAppMenu&) = delete;
  CAppMenu& operator=(const CAppMenu&) = delete;

  // Fills the menus once and attaches the menu bar to the main window.
  void Build(HWND mainWindow);
  // Opens the area of an Open item, from the open dialog or from the given path; the
  // check mark follows the area that is open. Cancelled for a command that names no area.
  CSaveFile::LoadResult OpenArea(unsigned commandId, const char* path = nullptr);
  // Asks first, then copies the open area onto the area of a Copy item.
  void ConfirmCopy(unsigned commandId);
  // "保存" and the Copy items, which act on an open document: enabled with one, grey without.
  void EnableDocumentCommands(bool documentOpen) const;

  HMENU Bar() const { return bar_; }
  HMENU OpenMenu() const { return open_; }

 private:
  void SetOpenCheck(unsigned commandId, bool checked) const;

  HWND owner_ = nullptr;  // of the copy question

  HMENU bar_;
  HMENU file_;
  HMENU copy_;
  HMENU open_;
  CSaveFile* doc_;
};
