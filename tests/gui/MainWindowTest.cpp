// The main window itself: its class, size and place, its menus and the routing of
// menu commands.
#include <gtest/gtest.h>

#include <string>

#include "support/AppFixture.h"

namespace gui {
namespace {

// The tests read the main window's geometry, texts and menu tree back through Win32 calls, then
// send menu commands and WM_CLOSE and check what changes: the check marks, the recorded message
// boxes, the window handle and the quit message. Commands are given by their literal identifiers,
// so renumbering the menu breaks these tests.
class MainWindow : public AppTest {};

// Looks up by position, so items that open a submenu can be read too. The zeroed buffer turns a
// failed lookup into an empty string.
std::string MenuText(HMENU menu, UINT position) {
  char text[100] = {};
  GetMenuStringA(menu, position, text, sizeof text, MF_BYPOSITION);
  return text;
}

TEST_F(MainWindow, IsCentredWithItsSizeAndTitle) {
  RECT window;
  GetWindowRect(Main(), &window);
  EXPECT_EQ(window.right - window.left, 745);
  EXPECT_EQ(window.bottom - window.top, 557);
  // Integer division rounds down: a screen 1024 pixels wide gives (1024 - 745) / 2 = 139.
  EXPECT_EQ(window.left, (GetSystemMetrics(SM_CXSCREEN) - 745) / 2);
  EXPECT_EQ(window.top, (GetSystemMetrics(SM_CYSCREEN) - 557) / 2);
  char text[100] = {};
  GetWindowTextA(Main(), text, sizeof text);
  EXPECT_STREQ(text, "Tovarune(Nintendo DS)");
  char className[100] = {};
  GetClassNameA(Main(), className, sizeof className);
  EXPECT_STREQ(className, "CAppTvr");
  EXPECT_TRUE(IsWindowVisible(Main()));
  // WS_OVERLAPPEDWINDOW combines several style bits; comparing with the whole mask requires all of
  // them, while other bits such as WS_VISIBLE are ignored.
  EXPECT_EQ(GetWindowLongA(Main(), GWL_STYLE) & WS_OVERLAPPEDWINDOW, WS_OVERLAPPEDWINDOW);
  EXPECT_FALSE(App().Document().IsLoaded());  // no document at start
}

TEST_F(MainWindow, MenuTreeHasEveryTextAndIdentifier) {
  HMENU bar = GetMenu(Main());
  ASSERT_EQ(bar, App().Menu().Bar());
  ASSERT_EQ(GetMenuItemCount(bar), 3);
  EXPECT_EQ(MenuText(bar, 0), "ファイル(&F)");
  EXPECT_EQ(MenuText(bar, 1), "コピー(&C)");
  EXPECT_EQ(MenuText(bar, 2), "情報(&A)");
  // GetMenuItemID returns -1 for an item that opens a submenu, so this also proves that the item
  // is a direct command.
  EXPECT_EQ(GetMenuItemID(bar, 2), 5014u);

  HMENU file = GetSubMenu(bar, 0);
  ASSERT_EQ(GetMenuItemCount(file), 2);
  EXPECT_EQ(MenuText(file, 0), "開く(&O)");
  EXPECT_EQ(MenuText(file, 1), "保存(&S)\tCtrl+S");
  EXPECT_EQ(GetMenuItemID(file, 1), 5013u);

  struct Item {
    HMENU menu;
    UINT position;
    const char* text;
    UINT id;
  };
  HMENU open = GetSubMenu(file, 0);
  HMENU copy = GetSubMenu(bar, 1);
  ASSERT_EQ(GetMenuItemCount(open), 2);
  ASSERT_EQ(GetMenuItemCount(copy), 2);
  // The shortcut shows on the Open item it opens, not on the Copy item of the same text.
  const Item items[] = {{open, 0, "セーブデータ\tCtrl+O", 5000},
                        {open, 1, "中断データ", 5005},
                        {copy, 0, "セーブデータ", 5007},
                        {copy, 1, "中断データ", 5012}};
  for (const Item& item : items) {
    EXPECT_EQ(MenuText(item.menu, item.position), item.text);
    EXPECT_EQ(GetMenuItemID(item.menu, item.position), item.id);
    EXPECT_EQ(GetMenuState(item.menu, item.position, MF_BYPOSITION) & (MF_CHECKED | MF_GRAYED | MF_DISABLED),
              0u);
  }
}

TEST_F(MainWindow, CheckMarkFollowsTheOpenArea) {
  HMENU open = App().Menu().OpenMenu();
  auto checked = [&](UINT id) { return (GetMenuState(open, id, MF_BYCOMMAND) & MF_CHECKED) != 0; };
  const std::string path = WriteSave("a.SAV", SaveImage());
  Open(path, 5000);
  EXPECT_TRUE(checked(5000));
  EXPECT_FALSE(checked(5005));
  // The same file again, so only the chosen area can move the mark.
  Open(path, 5005);
  EXPECT_FALSE(checked(5000));
  EXPECT_TRUE(checked(5005));
}

TEST_F(MainWindow, MenuIdentifiersReachTheApplicationNotAComponent) {
  for (uint16_t id = 5000; id <= 5015; ++id) EXPECT_EQ(App().Components().FindById(id), nullptr) << id;
  // Shows that the lookup does find components; an empty manager would pass the loop above as
  // well.
  EXPECT_NE(App().Components().FindById(5016), nullptr);
  // The Info command carries a menu identifier and shows the application's box.
  Menu(5014);
  ASSERT_EQ(responder.Seen().size(), 1u);
  EXPECT_EQ(responder.Last().caption, "情報");
  // Unknown identifiers are ignored by the application.
  Menu(5006);
  // 5006 is a gap between identifiers in use, 5015 follows the last one and 4000 lies below them
  // all.
  Menu(5015);
  Menu(4000);
  EXPECT_EQ(responder.Seen().size(), 1u);
}

TEST_F(MainWindow, ClosingWithNothingToLoseExitsAtOnce) {
  Open(WriteSave("a.SAV", SaveImage()));
  responder.ClearSeen();
  SendMessageA(Main(), WM_CLOSE, 0, 0);
  EXPECT_FALSE(IsWindow(App().Handle()));
  EXPECT_TRUE(responder.Seen().empty());
  MSG quit;
  // PM_REMOVE takes WM_QUIT off the thread's queue, where it could end a later message loop.
  EXPECT_TRUE(PeekMessageA(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
  EXPECT_EQ(quit.wParam, 0u);
}

}  // namespace
}  // namespace gui
