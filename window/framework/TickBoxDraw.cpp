#include "framework/TickBoxDraw.h"

#include <vsstyle.h>

namespace {

// The list view's own box images leave this much of their cell empty on every side.
constexpr int kBoxMargin = 2;

}  // namespace

CTickBoxDraw::~CTickBoxDraw() {
  if (boxesDc_ != nullptr) {
    SelectObject(boxesDc_, boxesDcBitmap_);
    DeleteDC(boxesDc_);
  }
  if (boxesBitmap_ != nullptr) DeleteObject(boxesBitmap_);
  if (theme_ != nullptr) CloseThemeData(theme_);
}

void CTickBoxDraw::TakeOver(HWND list) {
  if (list == nullptr) return;
  auto boxes = reinterpret_cast<HIMAGELIST>(SendMessageA(list, LVM_GETIMAGELIST, LVSIL_STATE, 0));
  int width = 0, height = 0;
  if (boxes == nullptr || !ImageList_GetIconSize(boxes, &width, &height)) return;
  // The same size keeps every row's box place, and with it the hit testing that flips
  // a tick; with no image in it, the list view draws nothing there.
  HIMAGELIST empty = ImageList_Create(width, height, ILC_COLOR32 | ILC_MASK, 0, 1);
  if (empty == nullptr) return;
  // The list view destroys the image list it holds when it goes; the one it gave back
  // is ours now.
  HIMAGELIST previous = reinterpret_cast<HIMAGELIST>(
      SendMessageA(list, LVM_SETIMAGELIST, LVSIL_STATE, reinterpret_cast<LPARAM>(empty)));
  if (previous != nullptr) ImageList_Destroy(previous);
  list_ = list;
  cell_ = {width, height};
  theme_ = OpenThemeData(list, L"BUTTON");
}

LRESULT CTickBoxDraw::Answer(NMHDR* header, const std::function<UINT(int row)>& stateImageOf) {
  if (list_ == nullptr || header->hwndFrom != list_) return CDRF_DODEFAULT;
  auto* draw = reinterpret_cast<NMLVCUSTOMDRAW*>(header);
  switch (draw->nmcd.dwDrawStage) {
    case CDDS_PREPAINT:
      return CDRF_NOTIFYITEMDRAW;
    case CDDS_ITEMPREPAINT:
      return CDRF_NOTIFYPOSTPAINT;
    case CDDS_ITEMPOSTPAINT: {
      const int row = static_cast<int>(draw->nmcd.dwItemSpec);
      const UINT state = stateImageOf(row);
      if (state == 1 || state == 2) Draw(draw->nmcd.hdc, CellOf(row), state == 2);
      return CDRF_DODEFAULT;
    }
    default:
      return CDRF_DODEFAULT;
  }
}

RECT CTickBoxDraw::CellOf(int row) const {
  // The box stands just left of the item's icon place, at the top of the row.
  RECT icon{};
  icon.left = LVIR_ICON;
  SendMessageA(list_, LVM_GETITEMRECT, row, reinterpret_cast<LPARAM>(&icon));
  return {icon.left - cell_.cx, icon.top, icon.left, icon.top + cell_.cy};
}

void CTickBoxDraw::Draw(HDC dc, const RECT& cell, bool ticked) {
  if (theme_ == nullptr) {
    // Without a style the boxes hide nothing behind them.
    if (boxesDc_ == nullptr) PaintFrameBoxes();
    if (boxesDc_ == nullptr) return;
    BitBlt(dc, cell.left + kBoxMargin, cell.top + kBoxMargin, cell_.cx - 2 * kBoxMargin,
           cell_.cy - 2 * kBoxMargin, boxesDc_, (ticked ? cell_.cx : 0) + kBoxMargin, kBoxMargin, SRCCOPY);
    return;
  }
  // The styled box is drawn with soft edges over what lies behind it: the cell's corner,
  // outside the box, shows that colour.
  COLORREF background = GetPixel(dc, cell.left, cell.top);
  if (background == CLR_INVALID)
    background = static_cast<COLORREF>(SendMessageA(list_, LVM_GETBKCOLOR, 0, 0));
  if (background != boxesBackground_) PaintStyledBoxes(background);
  if (boxesDc_ == nullptr) return;
  BitBlt(dc, cell.left, cell.top, cell_.cx, cell_.cy, boxesDc_, ticked ? cell_.cx : 0, 0, SRCCOPY);
}

bool CTickBoxDraw::MakeBoxesDc(HBITMAP bitmap) {
  if (bitmap == nullptr) return false;
  HDC screen = GetDC(list_);
  boxesDc_ = CreateCompatibleDC(screen);
  ReleaseDC(list_, screen);
  if (boxesDc_ == nullptr) {
    DeleteObject(bitmap);
    return false;
  }
  boxesBitmap_ = bitmap;
  boxesDcBitmap_ = SelectObject(boxesDc_, boxesBitmap_);
  return true;
}

void CTickBoxDraw::PaintStyledBoxes(COLORREF background) {
  if (boxesDc_ == nullptr) {
    HDC screen = GetDC(list_);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 2 * cell_.cx, cell_.cy);
    ReleaseDC(list_, screen);
    if (!MakeBoxesDc(bitmap)) return;
  }
  const RECT both{0, 0, 2 * cell_.cx, cell_.cy};
  SetBkColor(boxesDc_, background);
  ExtTextOutA(boxesDc_, 0, 0, ETO_OPAQUE, &both, nullptr, 0, nullptr);
  for (int ticked = 0; ticked < 2; ++ticked) {
    const int state = ticked != 0 ? CBS_CHECKEDNORMAL : CBS_UNCHECKEDNORMAL;
    SIZE size{cell_.cx - 2 * kBoxMargin, cell_.cy - 2 * kBoxMargin};
    GetThemePartSize(theme_, boxesDc_, BP_CHECKBOX, state, nullptr, TS_DRAW, &size);
    RECT box;
    box.left = ticked * cell_.cx + (cell_.cx - size.cx) / 2;
    box.top = (cell_.cy - size.cy) / 2;
    box.right = box.left + size.cx;
    box.bottom = box.top + size.cy;
    DrawThemeBackground(theme_, boxesDc_, BP_CHECKBOX, state, &box, nullptr);
  }
  boxesBackground_ = background;
}

void CTickBoxDraw::PaintFrameBoxes() {
  // The list view keeps its own unstyled boxes in a 16-colour image list, so their grey
  // is the nearest of those sixteen colours: the boxes are drawn in full colour and then
  // copied into a 16-colour bitmap, as the list view adds them to its list.
  struct {
    BITMAPINFOHEADER header;
    RGBQUAD colours[16];
  } info{};
  info.header.biSize = sizeof info.header;
  info.header.biWidth = 2 * cell_.cx;
  info.header.biHeight = cell_.cy;
  info.header.biPlanes = 1;
  info.header.biBitCount = 4;
  HDC screen = GetDC(list_);
  HBITMAP sample = CreateBitmap(1, 1, 1, 1, nullptr);
  GetDIBits(screen, sample, 0, 0, nullptr, reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS);
  DeleteObject(sample);
  info.header.biBitCount = 4;
  info.header.biClrUsed = 16;
  void* bits = nullptr;
  HBITMAP boxes =
      CreateDIBSection(screen, reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS, &bits, nullptr, 0);
  HDC fullDc = CreateCompatibleDC(screen);
  HBITMAP full = CreateCompatibleBitmap(screen, 2 * cell_.cx, cell_.cy);
  ReleaseDC(list_, screen);
  if (fullDc == nullptr || full == nullptr) {
    if (boxes != nullptr) DeleteObject(boxes);
  }
  if (fullDc == nullptr || full == nullptr || !MakeBoxesDc(boxes)) {
    if (full != nullptr) DeleteObject(full);
    if (fullDc != nullptr) DeleteDC(fullDc);
    return;
  }
  HGDIOBJ fullDcBitmap = SelectObject(fullDc, full);
  for (int ticked = 0; ticked < 2; ++ticked) {
    RECT box{ticked * cell_.cx, 0, (ticked + 1) * cell_.cx, cell_.cy};
    InflateRect(&box, -kBoxMargin, -kBoxMargin);
    DrawFrameControl(fullDc, &box, DFC_BUTTON,
                     DFCS_BUTTONCHECK | DFCS_MONO | (ticked != 0 ? DFCS_CHECKED : 0));
  }
  BitBlt(boxesDc_, 0, 0, 2 * cell_.cx, cell_.cy, fullDc, 0, 0, SRCCOPY);
  SelectObject(fullDc, fullDcBitmap);
  DeleteObject(full);
  DeleteDC(fullDc);
}
