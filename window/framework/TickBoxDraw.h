// The tick boxes of a report-view list view, drawn by the program instead of by the list
// view. Under Wine the list view draws each box as an image-list image, and drawing the
// check box of the visual style costs as much: half a millisecond to a millisecond
// apiece. Here the two boxes are drawn once (the style's over the colour behind them, or
// frame controls where no style is active) and copied into each row, a few
// microseconds. Everything else stays with the list view: where the boxes are, the
// clicks and the space bar that flip them, and the state images that say which are
// ticked.
#pragma once

#include <windows.h>

#include <commctrl.h>
#include <uxtheme.h>

#include <functional>

class CTickBoxDraw {
 public:
  CTickBoxDraw() = default;
  CTickBoxDraw(const CTickBoxDraw&) = delete;
  CTickBoxDraw& operator=(const CTickBoxDraw&) = delete;
  ~CTickBoxDraw();

  // Once the list has its tick boxes (LVS_EX_CHECKBOXES): hands the list an image list of
  // the same size that holds no images, so the list leaves the boxes' places empty, and
  // opens the check box of the visual style. Without a window nothing changes.
  void TakeOver(HWND list);

  // The list's NM_CUSTOMDRAW: asks for every row's stages and draws the row's box after
  // the list has drawn the row. `stateImageOf` gives a row's state image: 1 an empty box,
  // 2 a ticked one; a row with any other draws no box, as with the list view's own images.
  LRESULT Answer(NMHDR* header, const std::function<UINT(int row)>& stateImageOf);

 private:
  RECT CellOf(int row) const;
  void Draw(HDC dc, const RECT& cell, bool ticked);
  // The empty and the ticked box side by side: of the style over `background`, or as
  // frame controls.
  void PaintStyledBoxes(COLORREF background);
  void PaintFrameBoxes();
  bool MakeBoxesDc(HBITMAP bitmap);

  HWND list_ = nullptr;
  HTHEME theme_ = nullptr;
  SIZE cell_{};
  // The two boxes as last painted, and the colour the styled ones were painted over.
  HDC boxesDc_ = nullptr;
  HBITMAP boxesBitmap_ = nullptr;
  HGDIOBJ boxesDcBitmap_ = nullptr;
  COLORREF boxesBackground_ = CLR_INVALID;
};
