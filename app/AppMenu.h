// The menu bar and its pop-ups, built in code from the document's area table, and the
// two menu commands that need a menu of their own: opening an area and copying one.
#pragma once

#include <windows.h>

#include "savedata/SaveFile.h"

namespace menuid {
constexpr unsigned kOpenFirst = 5000;    // 5000 to 5005: open save area 1 to 5, suspend area
constexpr unsigned kOpenLast = 5005;
constexpr unsigned kCopyFirst = 5007;    // 5007 to 5012: copy onto the same areas
constexpr unsigned kCopyLast = 5012;
constexpr unsigned kSave = 5013;
constexpr unsigned kInfo = 5014;
}  // namespace menuid

class CAppMenu {
 public:
  explicit CAppMenu(CSaveFile* doc);
  ~CAppMenu();
  CAppMenu(const CAppMenu&) = delete;
  CAppMenu& operator=(const CAppMenu&) = delete;

  // Fills the menus once and attaches the menu bar to the main window.
  void Build(HWND mainWindow);
  // Opens the area of an Open item; the check mark follows the area that is open.
  void OpenArea(unsigned commandId);
  // Asks first, then copies the open area onto the area of a Copy item.
  void ConfirmCopy(unsigned commandId);

  HMENU Bar() const { return bar_; }
  HMENU OpenMenu() const { return open_; }
  HMENU CopyMenu() const { return copy_; }

 private:
  void SetOpenCheck(unsigned commandId, bool checked) const;

  HMENU bar_;
  HMENU file_;
  HMENU copy_;
  HMENU open_;
  CSaveFile* doc_;
};
