#include "app/AppTvr.h"

#include <cstdio>

#include "app/BuildInfo.h"
#include "app/ControlFont.h"
#include "framework/Controls.h"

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
  CreateControlFont();
  CreateControls();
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
    menu_.OpenArea(id);
    if (doc_.IsLoaded()) Components().RefreshAll(doc_);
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
    // Only the settings list keeps anything pending for the whole document; the editors
    // wrote theirs when the user decided.
    Components().CommitAll(doc_);
    doc_.Save();
  }
}

void CAppTvr::ShowInfo() const {
  char text[500] = {};
  wsprintfA(text, "作成日時 ： %s\n作成時刻 ： %s", kBuildDate, kBuildTime);
  MessageBoxA(Handle(), text, "情報", MB_ICONINFORMATION);
}
