// The tick boxes of the settings list and the learned-skill list, which the program draws
// itself through custom draw: the main window hands each list's custom-draw notification
// to the list's editor and answers every other notification with 0, and the boxes come
// out as the list view would draw them itself.
#include <windows.h>
// commctrl.h needs windows.h before it.
#include <commctrl.h>
#include <gtest/gtest.h>
#include <uxtheme.h>

#include <cstdint>
#include <string>
#include <vector>

#include "framework/TickBoxDraw.h"
#include "support/MemberPanel.h"

namespace gui {
namespace {

constexpr uint32_t kSkillField = savemap::member::kLearnedSkills;

// A list's client area as the list draws it into a bitmap (WM_PRINTCLIENT, which sends
// the custom-draw notifications like a paint): one 32-bit colour per pixel.
struct Picture {
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;
};

Picture Print(HWND list) {
  RECT client{};
  GetClientRect(list, &client);
  Picture picture;
  picture.width = client.right;
  picture.height = client.bottom;
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = picture.width;
  info.bmiHeader.biHeight = -picture.height;  // top row first
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  HDC screen = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  ReleaseDC(nullptr, screen);
  HGDIOBJ previous = SelectObject(dc, bitmap);
  SendMessageA(list, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT | PRF_ERASEBKGND);
  GdiFlush();
  const auto* first = static_cast<const uint32_t*>(bits);
  picture.pixels.assign(first, first + picture.width * picture.height);
  SelectObject(dc, previous);
  DeleteObject(bitmap);
  DeleteDC(dc);
  return picture;
}

// A plain list view like `list` (size, styles, font, column, the texts and state images
// of its rows), whose parent answers no notification, so that the list view draws its own
// tick boxes.
class ReferenceList {
 public:
  explicit ReferenceList(HWND list) {
    RECT window{};
    GetWindowRect(list, &window);
    parent_ = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 800, 600, nullptr, nullptr,
                              GetModuleHandleA(nullptr), nullptr);
    const DWORD style = static_cast<DWORD>(GetWindowLongA(list, GWL_STYLE)) & ~DWORD{LVS_OWNERDATA};
    list_ = CreateWindowExA(static_cast<DWORD>(GetWindowLongA(list, GWL_EXSTYLE)), WC_LISTVIEWA, "", style, 0,
                            0, window.right - window.left, window.bottom - window.top, parent_, nullptr,
                            GetModuleHandleA(nullptr), nullptr);
    SendMessageA(list_, WM_SETFONT, SendMessageA(list, WM_GETFONT, 0, 0), FALSE);
    SendMessageA(list_, LVM_SETEXTENDEDLISTVIEWSTYLE, 0,
                 SendMessageA(list, LVM_GETEXTENDEDLISTVIEWSTYLE, 0, 0));
    const auto column = ColumnOf(list, 0);
    LVCOLUMNA header{};
    header.mask = LVCF_FMT | LVCF_WIDTH | LVCF_TEXT;
    header.cx = column->width;
    header.pszText = const_cast<char*>(column->header.c_str());
    SendMessageA(list_, LVM_INSERTCOLUMNA, 0, reinterpret_cast<LPARAM>(&header));
    const int rows = static_cast<int>(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0));
    for (int row = 0; row < rows; ++row) {
      const std::string text = CellText(list, row);
      LVITEMA item{};
      item.mask = LVIF_TEXT | LVIF_STATE;
      item.iItem = row;
      item.pszText = const_cast<char*>(text.c_str());
      item.stateMask = LVIS_STATEIMAGEMASK;
      item.state = INDEXTOSTATEIMAGEMASK(StateImage(list, row));
      SendMessageA(list_, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item));
      SendMessageA(list_, LVM_SETITEMSTATE, row, reinterpret_cast<LPARAM>(&item));
    }
  }
  ~ReferenceList() { DestroyWindow(parent_); }
  HWND Handle() const { return list_; }

 private:
  HWND parent_ = nullptr;
  HWND list_ = nullptr;
};

class TickBoxDrawing : public MemberPanelTest {
 protected:
  // The main window's answer to a notification from `from`: custom draw at a stage, or a
  // click on no row.
  LRESULT Answer(HWND from, UINT code, DWORD stage = 0) const {
    union {
      NMHDR header;
      NMLVCUSTOMDRAW draw;
      NMITEMACTIVATE click;
    } note{};
    note.header.hwndFrom = from;
    note.header.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID(from));
    note.header.code = code;
    if (code == NM_CUSTOMDRAW) note.draw.nmcd.dwDrawStage = stage;
    if (code == NM_CLICK) note.click = {note.header, -1, 0, 0, 0, 0, {-1, -1}, 0, 0};
    return SendMessageA(Main(), WM_NOTIFY, note.header.idFrom, reinterpret_cast<LPARAM>(&note));
  }
};

// Only the two lists that draw their boxes ask for the drawing stages; every other
// notification, theirs included, still gets 0.
TEST_F(TickBoxDrawing, TheMainWindowPassesOnlyCustomDrawAnswersOn) {
  const struct {
    const char* what;
    HWND from;
    UINT code;
    DWORD stage;
    LRESULT answer;
  } cases[] = {
      {"settings list, start of a paint", Control(controlid::kSettingsList), NM_CUSTOMDRAW, CDDS_PREPAINT,
       CDRF_NOTIFYITEMDRAW},
      {"settings list, before a row", Control(controlid::kSettingsList), NM_CUSTOMDRAW, CDDS_ITEMPREPAINT,
       CDRF_NOTIFYPOSTPAINT},
      {"learned-skill list, start of a paint", Control(controlid::kSkillList), NM_CUSTOMDRAW, CDDS_PREPAINT,
       CDRF_NOTIFYITEMDRAW},
      {"learned-skill list, before a row", Control(controlid::kSkillList), NM_CUSTOMDRAW, CDDS_ITEMPREPAINT,
       CDRF_NOTIFYPOSTPAINT},
      {"status list, which draws nothing itself", Control(controlid::kStatusList), NM_CUSTOMDRAW,
       CDDS_PREPAINT, 0},
      {"a window that is no component", Main(), NM_CUSTOMDRAW, CDDS_PREPAINT, 0},
      {"settings list, a click", Control(controlid::kSettingsList), NM_CLICK, 0, 0},
      {"learned-skill list, a click", Control(controlid::kSkillList), NM_CLICK, 0, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(Answer(c.from, c.code, c.stage), c.answer) << c.what;
}

// Drawn into a bitmap, each list looks exactly as a plain list view with the same rows
// and ticks draws itself, while holding no box images of its own: the boxes on screen are
// the program's, in the list view's places and looks, ticked where the row is ticked.
TEST_F(TickBoxDrawing, BoxesLookAsTheListViewsOwnWithNoImagesInTheList) {
  auto bytes = SaveImage();
  PutMember(bytes, 0, "A", false);
  EndMembers(bytes, 1);
  std::vector<unsigned char> field(savemap::member::kLearnedSkillBytes, 0);
  field[0] = 0x50;  // rows 1 and 3
  std::copy(field.begin(), field.end(), bytes.begin() + MemberPosition(0, 0, 0) + kSkillField);
  OpenMembers(bytes, 1);
  SelectMember(0);
  for (int row : {0, 5, 6}) {  // settings rows ticked as a click leaves them
    LVITEMA item{};
    item.stateMask = LVIS_STATEIMAGEMASK;
    item.state = INDEXTOSTATEIMAGEMASK(2);
    SendMessageA(Control(controlid::kSettingsList), LVM_SETITEMSTATE, row, reinterpret_cast<LPARAM>(&item));
  }
  PumpMessages();

  for (int id : {controlid::kSettingsList, controlid::kSkillList}) {
    HWND list = Control(id);
    auto boxes = reinterpret_cast<HIMAGELIST>(SendMessageA(list, LVM_GETIMAGELIST, LVSIL_STATE, 0));
    ASSERT_NE(boxes, nullptr) << id;
    EXPECT_EQ(ImageList_GetImageCount(boxes), 0) << id;

    ReferenceList reference(list);
    const Picture drawn = Print(list), expected = Print(reference.Handle());
    ASSERT_EQ(drawn.width, expected.width) << id;
    ASSERT_EQ(drawn.height, expected.height) << id;
    int differing = 0, firstX = -1, firstY = -1;
    for (int y = 0; y < drawn.height; ++y)
      for (int x = 0; x < drawn.width; ++x)
        if (drawn.pixels[y * drawn.width + x] != expected.pixels[y * drawn.width + x] && differing++ == 0)
          firstX = x, firstY = y;
    EXPECT_EQ(differing, 0) << id << ": first at (" << firstX << ", " << firstY << ")";
  }
}

// Without a visual style each box is the frame control the list view draws for itself.
// A list and its parent here stand in for an editor in the main window: the parent hands
// the list's custom draw to the box drawing, and the list has no style of its own.
struct UnstyledList {
  CTickBoxDraw boxes;
  HWND parent = nullptr, list = nullptr;

  static LRESULT CALLBACK Parent(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* self = reinterpret_cast<UnstyledList*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    if (message == WM_NOTIFY && self != nullptr && header->code == NM_CUSTOMDRAW)
      return self->boxes.Answer(header, [self](int row) { return StateImage(self->list, row); });
    return DefWindowProcA(window, message, wParam, lParam);
  }
};

HWND UnstyledTickList(HWND parent) {
  HWND list =
      CreateWindowExA(WS_EX_CLIENTEDGE, WC_LISTVIEWA, "", WS_CHILD | WS_VISIBLE | WS_VSCROLL | LVS_REPORT, 0,
                      0, 140, 200, parent, nullptr, GetModuleHandleA(nullptr), nullptr);
  SetWindowTheme(list, L" ", L" ");
  SendMessageA(list, LVM_SETEXTENDEDLISTVIEWSTYLE, 0,
               LVS_EX_CHECKBOXES | LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
  LVCOLUMNA column{};
  column.mask = LVCF_WIDTH | LVCF_TEXT;
  column.cx = 120;
  column.pszText = const_cast<char*>("column");
  SendMessageA(list, LVM_INSERTCOLUMNA, 0, reinterpret_cast<LPARAM>(&column));
  for (int row = 0; row < 6; ++row) {
    LVITEMA item{};
    item.mask = LVIF_TEXT;
    item.iItem = row;
    item.pszText = const_cast<char*>("row");
    SendMessageA(list, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item));
    item.stateMask = LVIS_STATEIMAGEMASK;
    item.state = INDEXTOSTATEIMAGEMASK(row % 3 == 1 ? 2 : 1);
    SendMessageA(list, LVM_SETITEMSTATE, row, reinterpret_cast<LPARAM>(&item));
  }
  return list;
}

TEST(TickBoxDrawingWithoutStyle, BoxesLookAsTheListViewsOwn) {
  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = UnstyledList::Parent;
  windowClass.hInstance = GetModuleHandleA(nullptr);
  windowClass.lpszClassName = "UnstyledTickListParent";
  RegisterClassA(&windowClass);
  UnstyledList drawn;
  drawn.parent = CreateWindowExA(0, windowClass.lpszClassName, "", WS_POPUP, 0, 0, 200, 300, nullptr, nullptr,
                                 windowClass.hInstance, nullptr);
  SetWindowLongPtrA(drawn.parent, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&drawn));
  drawn.list = UnstyledTickList(drawn.parent);
  HTHEME style = OpenThemeData(drawn.list, L"BUTTON");
  EXPECT_EQ(style, nullptr) << "the list still has a style";
  if (style != nullptr) CloseThemeData(style);
  drawn.boxes.TakeOver(drawn.list);
  HWND plainParent = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 200, 300, nullptr, nullptr,
                                     windowClass.hInstance, nullptr);
  HWND plain = UnstyledTickList(plainParent);

  const Picture mine = Print(drawn.list), theirs = Print(plain);
  ASSERT_EQ(mine.pixels.size(), theirs.pixels.size());
  EXPECT_TRUE(mine.pixels == theirs.pixels);
  auto boxes = reinterpret_cast<HIMAGELIST>(SendMessageA(drawn.list, LVM_GETIMAGELIST, LVSIL_STATE, 0));
  EXPECT_EQ(ImageList_GetImageCount(boxes), 0);
  // The ticked row's box differs from the empty ones: the comparison saw real boxes.
  RECT icon{};
  icon.left = LVIR_ICON;
  SendMessageA(plain, LVM_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&icon));
  int ticks = 0;
  for (int y = icon.top + 4; y < icon.top + 12; ++y)
    for (int x = icon.left - 12; x < icon.left - 4; ++x) {
      // Row 3, two rows further down, is empty.
      const uint32_t empty = theirs.pixels[(y + 2 * (icon.bottom - icon.top)) * theirs.width + x];
      ticks += theirs.pixels[y * theirs.width + x] != empty ? 1 : 0;
    }
  EXPECT_GT(ticks, 0);

  DestroyWindow(drawn.parent);
  DestroyWindow(plainParent);
  UnregisterClassA(windowClass.lpszClassName, windowClass.hInstance);
}

}  // namespace
}  // namespace gui
