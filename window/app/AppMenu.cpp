#include "app/AppMenu.h"

#include <string>

#include "app/Shortcuts.h"

namespace {

static_assert(sizeof(MENUITEMINFOA) == 48, "menu item record of i686 Windows");

// Inserts a string item by position: a pop-up when one is given, else a command.
void InsertItem(HMENU menu, UINT position, const char* text, unsigned id, HMENU popup) {
  MENUITEMINFOA item{};
  item.cbSize = sizeof item;
  item.fMask = MIIM_STRING | (popup != nullptr ? MIIM_SUBMENU : MIIM_ID);
  item.fType = MFT_STRING;
  item.wID = id;
  item.hSubMenu = popup;
  item.dwTypeData = const_cast<char*>(text);
  InsertMenuItemA(menu, position, TRUE, &item);
}

void InsertPopup(HMENU menu, UINT position, const char* text, HMENU popup) {
  InsertItem(menu, position, text, 0, popup);
}

void InsertCommand(HMENU menu, UINT position, const char* text, unsigned id) {
  InsertItem(menu, position, text, id, nullptr);
}

// The item of area table entry 1 to 6, as the core labels the two areas: the suspend data,
// and a save area numbered when the table holds more than one ("セーブデータ2"), else simply
// the save data.
std::string AreaText(const CSaveFile& doc, int entry) {
  const SaveArea area = static_cast<SaveArea>(entry);
  const std::string label = OpenAreaOf(area).label;
  if (area == SaveArea::kSuspend || !doc.AreaExists(2)) return label;
  return label + std::to_string(entry);
}

}  // namespace

CAppMenu::CAppMenu(CSaveFile* doc)
    : bar_(CreateMenu()), file_(CreateMenu()), copy_(CreateMenu()), open_(CreateMenu()), doc_(doc) {}

CAppMenu::~CAppMenu() {
  // A pop-up still attached to its parent is destroyed with it; a second destroy fails
  // harmlessly.
  DestroyMenu(open_);
  DestroyMenu(copy_);
  DestroyMenu(file_);
  DestroyMenu(bar_);
}

void CAppMenu::Build(HWND mainWindow) {
  owner_ = mainWindow;
  InsertPopup(bar_, 0, "ファイル(&F)", file_);
  InsertPopup(bar_, 1, "コピー(&C)", copy_);
  InsertCommand(bar_, 2, "情報(&A)", menuid::kInfo);
  InsertPopup(file_, 0, "開く(&O)", open_);
  InsertCommand(file_, 1, shortcut::ItemText("保存(&S)", menuid::kSave).c_str(), menuid::kSave);

  // Entry k has the open and copy commands kOpenFirst + k - 1 and kCopyFirst + k - 1.
  UINT position = 0;
  for (int entry = 1; entry <= CSaveData::kAreaCount; ++entry) {
    if (!doc_->AreaExists(entry)) continue;
    const std::string text = AreaText(*doc_, entry);
    const unsigned open = menuid::kOpenFirst + entry - 1;
    InsertCommand(open_, position, shortcut::ItemText(text.c_str(), open).c_str(), open);
    InsertCommand(copy_, position, text.c_str(), menuid::kCopyFirst + entry - 1);
    ++position;
  }
  SetMenu(mainWindow, bar_);
}

void CAppMenu::EnableDocumentCommands(bool documentOpen) const {
  const UINT state = MF_BYCOMMAND | (documentOpen ? MF_ENABLED : MF_GRAYED);
  EnableMenuItem(file_, menuid::kSave, state);
  // Copy items of areas without an item are simply not found.
  for (unsigned id = menuid::kCopyFirst; id <= menuid::kCopyLast; ++id) EnableMenuItem(copy_, id, state);
}

void CAppMenu::SetOpenCheck(unsigned commandId, bool checked) const {
  MENUITEMINFOA item{};
  item.cbSize = sizeof item;
  item.fMask = MIIM_STATE;
  item.fState = checked ? MFS_CHECKED : 0;
  SetMenuItemInfoA(open_, commandId, FALSE, &item);
}

CSaveFile::LoadResult CAppMenu::OpenArea(unsigned commandId, const char* path) {
  const std::optional<SaveArea> area = menuid::AreaOfCommand(commandId);
  if (!area) return CSaveFile::LoadResult::Cancelled;
  const CSaveFile::LoadResult result = doc_->Load(*area, path);
  // A cancelled or unreadable open leaves the earlier file and its area open, and so its
  // check mark; otherwise the mark moves to the area now open, or goes with the file.
  if (result != CSaveFile::LoadResult::Loaded && result != CSaveFile::LoadResult::NoMagic) return result;
  for (unsigned id = menuid::kOpenFirst; id <= menuid::kOpenLast; ++id) SetOpenCheck(id, false);
  if (doc_->IsLoaded()) SetOpenCheck(commandId, true);
  return result;
}

void CAppMenu::ConfirmCopy(unsigned commandId) {
  const int answer = MessageBoxA(owner_, "以前のデータが削除されてしまいます\n宜しいですか", "確認",
                                 MB_OKCANCEL | MB_ICONINFORMATION | MB_DEFBUTTON2);
  const std::optional<SaveArea> area = menuid::AreaOfCommand(commandId);
  if (answer == IDOK && area) doc_->CopyArea(*area);
}
