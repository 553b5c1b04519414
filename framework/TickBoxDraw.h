// The tick boxes of a report-view list view, drawn by the program instead of by the list
// view. Under Wine the list view draws each box as an image-list image, about half a
// millisecond apiece; the same box drawn here, as the check box of the visual style or,
// where no style is active, as a frame control, takes a few microseconds. Everything
// else stays with the list view: where the boxes are, the clicks and the space bar that
// flip them, and the state images that say which are ticked.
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
  LRESULT Answer(NMHDR* header, const std::function<UINT(int row)>& stateImageOf) const;

 private:
  RECT CellOf(int row) const;
  void Draw(HDC dc, const RECT& cell, bool ticked) const;

  HWND list_ = nullptr;
  HTHEME theme_ = nullptr;
  SIZE cell_{};
};
