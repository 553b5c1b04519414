#include "app/AppTvr.h"

#include <cstdio>

#include "app/BuildInfo.h"
#include "app/CommandLine.h"
#include "app/ControlFont.h"
#include "app/ControlIds.h"
#include "app/KeyboardOrder.h"
#include "app/Shortcuts.h"
#include "framework/Controls.h"
#include "framework/RecordButtons.h"

CAppTvr::CAppTvr() : menu_(&doc_) {}

CAppTvr::~CAppTvr() {
  if (font_ != nullptr) DeleteObject(font_);
  // The menus go with menu_, the file buffer with doc_; the components are deleted here,
  // their windows already gone with the main window.
  if (Handle() != nullptr && IsWindow(Handle())) DestroyWindow(Handle());
  Components().DeleteAll();
}

LRESULT CAppTvr::OnCreate(CREATESTRUCTA* /*creation*/) {
  menu_.Build(Handle());
  UseAccelerators(shortcut::CreateTable());
  doc_.SetOwner(Handle());
  DragAcceptFiles(Handle(), TRUE);
  CreateControlFont();
  CreateControls();
  keyboard::ArrangeTabOrder(Handle());
  Components().SetFontAll(font_);
  LayOutListViews();
  return 0;
}

void CAppTvr::CreateControlFont() { font_ = MakeControlFont(); }

void CAppTvr::LayOutListViews() {
  for (size_t c = 0; c < Components().ComponentCount(); ++c)
    if (const auto* list = dynamic_cast<const CListView*>(Components().ComponentAt(c)))
      list->LayOutBeforeShown();
}

void CAppTvr::OnCommand(WPARAM wParam, LPARAM /*lParam*/) {
  const unsigned id = LOWORD(wParam);
  if (id >= menuid::kOpenFirst && id <= menuid::kOpenLast) {
    OpenFile(id, nullptr);
    return;
  }
  if (id == menuid::kInfo) {
    ShowInfo();
    return;
  }
  if (!doc_.IsLoaded()) return;
  if (id >= menuid::kCopyFirst && id <= menuid::kCopyLast) {
    menu_.ConfirmCopy(id);
  } else if (id == menuid::kSave) {
    SaveDocument();
  }
}

void CAppTvr::OpenFile(unsigned openCommand, const char* path) {
  if (!MayLetDocumentGo()) return;
  const CSaveFile::LoadResult result = menu_.OpenArea(openCommand, path);
  if (doc_.IsLoaded()) Components().RefreshAll(doc_);
  // A cancelled or unreadable open keeps the earlier document, edits and all.
  if (result == CSaveFile::LoadResult::Loaded || result == CSaveFile::LoadResult::NoMagic)
    unsaved_.Remember(doc_);
  if (result == CSaveFile::LoadResult::Loaded) SetFocus(GetDlgItem(Handle(), controlid::kMemberList));
}

bool CAppTvr::SaveDocument() {
  // Only the settings list keeps anything pending for the whole document; the editors
  // wrote theirs when the user decided.
  Components().CommitAll(doc_);
  if (doc_.Save() != CSaveFile::SaveResult::Saved) return false;
  unsaved_.Remember(doc_);
  return true;
}

bool CAppTvr::MayLetDocumentGo() {
  if (!unsaved_.Any(doc_)) return true;
  const int answer = MessageBoxA(Handle(), "変更が保存されていません\n保存しますか", "確認",
                                 MB_YESNOCANCEL | MB_ICONWARNING);
  if (answer == IDYES) return SaveDocument();
  return answer == IDNO;
}

void CAppTvr::OnClose() {
  if (MayLetDocumentGo()) CAppBase::OnClose();
}

bool CAppTvr::OnQueryEndSession() {
  // While a dialog or message box of the window is up, the user is answering it already: a
  // second question, or a second save dialog, on top of it would be one too many.
  if (HasUnsavedChanges() && !IsWindowEnabled(Handle())) return false;
  return MayLetDocumentGo();
}

void CAppTvr::OnInitMenu(HMENU /*menu*/) { menu_.EnableDocumentCommands(doc_.IsLoaded()); }

void CAppTvr::OnDropFiles(HDROP files) {
  // While a dialog or message box is up the window takes no command, and no file either.
  if (!IsWindowEnabled(Handle())) return;
  // Of several files, the first.
  const UINT length = DragQueryFileA(files, 0, nullptr, 0);
  if (length == 0) return;
  std::string path(length + 1, '\0');
  DragQueryFileA(files, 0, path.data(), length + 1);
  path.resize(length);
  OpenFile(menuid::kOpenFirst, path.c_str());
}

void CAppTvr::OnStarted() {
  const std::string named = commandline::FirstArgument(commandLine_.c_str());
  if (named.empty()) return;
  // Anything but an existing file is ignored, as every other argument is.
  const DWORD attributes = GetFileAttributesA(named.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return;
  // A name relative to the current folder becomes a full path, which the save dialog
  // then proposes.
  char full[MAX_PATH] = {};
  const DWORD length = GetFullPathNameA(named.c_str(), MAX_PATH, full, nullptr);
  OpenFile(menuid::kOpenFirst, length > 0 && length < MAX_PATH ? full : named.c_str());
}

int CAppTvr::DefaultButtonFor(HWND focus) const {
  if (focus == nullptr || !IsChild(Handle(), focus)) return 0;
  // The main window's own child that holds the focus: a list view's label editor is a
  // child of the list.
  HWND control = focus;
  while (GetParent(control) != Handle()) control = GetParent(control);
  const CCompBase* component = Components().FindByWindow(control);
  if (component == nullptr) return 0;
  // A push button with the focus is the one Enter presses, as in a dialog.
  if (dynamic_cast<const CButton*>(component) != nullptr) return static_cast<int>(component->ControlId());
  // Otherwise the "決定" of the panel: the one whose list is this control or edits with it.
  for (size_t c = 0; c < Components().ComponentCount(); ++c)
    if (const auto* decide = dynamic_cast<const CBtnDecision*>(Components().ComponentAt(c)))
      if (decide->ActsOn(*component)) return static_cast<int>(decide->ControlId());
  return 0;
}

void CAppTvr::ShowInfo() const {
  char text[500] = {};
  wsprintfA(text, "作成日時 ： %s\n作成時刻 ： %s", kBuildDate, kBuildTime);
  MessageBoxA(Handle(), text, "情報", MB_ICONINFORMATION);
}
