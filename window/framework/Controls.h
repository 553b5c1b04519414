// Thin wrappers over the standard controls. Each decides the window class and styles it
// is created with; each method sends one control message and keeps no state but the
// window handle. Editors add behaviour on top.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include <string>

#include "framework/CompBase.h"
#include "framework/ControlText.h"

class CLabel : public CCompBase {
 public:
  using CCompBase::CCompBase;
  const char* ClassName() const override { return "STATIC"; }
  DWORD Style() const override { return WS_CHILD | WS_VISIBLE; }
  void SetText(const char* text) const { SetWindowTextA(hwnd_, text); }
};

class CGroupBox : public CCompBase {
 public:
  using CCompBase::CCompBase;
  const char* ClassName() const override { return "BUTTON"; }
  DWORD Style() const override { return WS_CHILD | WS_VISIBLE | BS_GROUPBOX; }
};

class CButton : public CCompBase {
 public:
  using CCompBase::CCompBase;
  const char* ClassName() const override { return "BUTTON"; }
  DWORD Style() const override { return WS_CHILD | WS_VISIBLE; }
  void Enable(bool enable) const { EnableWindow(hwnd_, enable ? TRUE : FALSE); }
};

class CCheckBox : public CCompBase {
 public:
  using CCompBase::CCompBase;
  const char* ClassName() const override { return "BUTTON"; }
  DWORD Style() const override { return WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX; }
  bool IsChecked() const { return SendMessageA(hwnd_, BM_GETCHECK, 0, 0) == BST_CHECKED; }
  void SetChecked(bool checked) const {
    SendMessageA(hwnd_, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
  }
};

class CEditBox : public CCompBase {
 public:
  using CCompBase::CCompBase;
  const char* ClassName() const override { return "EDIT"; }
  DWORD Style() const override { return WS_CHILD | WS_VISIBLE | WS_BORDER; }
  void SetText(const char* text) const { SetWindowTextA(hwnd_, text); }
};

// An edit box made as a Unicode window: its text is set and read as UTF-16 and characters
// typed into it arrive as UTF-16, so no code page of the system (the program's, or the
// keyboard layout's on the way in) converts it.
class CUnicodeEditBox : public CEditBox {
 public:
  using CEditBox::CEditBox;
  int32_t Create(HINSTANCE instance, HWND parent, const CPlacement& placement) override;
  void SetText(const std::wstring& text) const { SetWindowTextW(hwnd_, text.c_str()); }
  std::wstring GetText() const;
};

class CComboBox : public CCompBase {
 public:
  using CCompBase::CCompBase;
  const char* ClassName() const override { return "COMBOBOX"; }
  DWORD Style() const override { return WS_CHILD | WS_VISIBLE | WS_VSCROLL | CBS_DROPDOWNLIST; }
  int AddString(const char* text) const {
    return static_cast<int>(SendMessageA(hwnd_, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text)));
  }
  int GetCurSel() const { return static_cast<int>(SendMessageA(hwnd_, CB_GETCURSEL, 0, 0)); }
  void SetCurSel(int index) const { SendMessageA(hwnd_, CB_SETCURSEL, index, 0); }
  void InitStorage(int items, size_t bytes) const { SendMessageA(hwnd_, CB_INITSTORAGE, items, bytes); }
  void SetRedraw(bool redraw) const { SendMessageA(hwnd_, WM_SETREDRAW, redraw ? TRUE : FALSE, 0); }
};

class CListBox : public CCompBase {
 public:
  using CCompBase::CCompBase;
  const char* ClassName() const override { return "LISTBOX"; }
  DWORD Style() const override { return WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_BORDER | LBS_NOTIFY; }
  DWORD ExStyle() const override { return WS_EX_CLIENTEDGE; }
  // Items go in as UTF-16 that the program decoded from the UTF-8 itself: the system's own
  // decoding of a text that ends inside a character (a member's name cut at its tenth
  // byte) reads on past the text's end.
  int AddString(const char* text) const {
    return static_cast<int>(
        SendMessageW(hwnd_, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(WideText(text).c_str())));
  }
  int InsertString(int index, const char* text) const {
    return static_cast<int>(
        SendMessageW(hwnd_, LB_INSERTSTRING, index, reinterpret_cast<LPARAM>(WideText(text).c_str())));
  }
  void DeleteString(int index) const { SendMessageA(hwnd_, LB_DELETESTRING, index, 0); }
  int GetCurSel() const { return static_cast<int>(SendMessageA(hwnd_, LB_GETCURSEL, 0, 0)); }
  void SetCurSel(int index) const { SendMessageA(hwnd_, LB_SETCURSEL, index, 0); }
  void ResetContent() const { SendMessageA(hwnd_, LB_RESETCONTENT, 0, 0); }
};

class CListView : public CCompBase {
 public:
  using CCompBase::CCompBase;
  const char* ClassName() const override { return "SysListView32"; }
  DWORD Style() const override { return WS_CHILD | WS_VISIBLE | WS_VSCROLL | LVS_REPORT; }
  DWORD ExStyle() const override { return WS_EX_CLIENTEDGE; }

  DWORD GetExtendedStyle() const {
    return static_cast<DWORD>(SendMessageA(hwnd_, LVM_GETEXTENDEDLISTVIEWSTYLE, 0, 0));
  }
  void SetExtendedStyle(DWORD style) const { SendMessageA(hwnd_, LVM_SETEXTENDEDLISTVIEWSTYLE, 0, style); }
  void InsertColumn(int index, const char* header, int width) const;
  void SetColumnOrder(int count, const int* order) const {
    SendMessageA(hwnd_, LVM_SETCOLUMNORDERARRAY, count, reinterpret_cast<LPARAM>(order));
  }
  int InsertItem(int index, const char* text) const;
  HWND GetEditControl() const {
    return reinterpret_cast<HWND>(SendMessageA(hwnd_, LVM_GETEDITCONTROL, 0, 0));
  }
  // State image 1 is an empty tick box, 2 a ticked one.
  UINT GetStateImage(int item) const {
    return (static_cast<UINT>(SendMessageA(hwnd_, LVM_GETITEMSTATE, item, LVIS_STATEIMAGEMASK)) &
            LVIS_STATEIMAGEMASK) >>
           12;
  }
  void SetRedraw(bool redraw) const { SendMessageA(hwnd_, WM_SETREDRAW, redraw ? TRUE : FALSE, 0); }
  void SetItemCount(int count) const { SendMessageA(hwnd_, LVM_SETITEMCOUNT, count, 0); }
  // Item states that the list view asks its parent for instead of keeping them.
  void SetCallbackMask(UINT mask) const { SendMessageA(hwnd_, LVM_SETCALLBACKMASK, mask, 0); }
  void RedrawItems(int first, int last) const { SendMessageA(hwnd_, LVM_REDRAWITEMS, first, last); }
  // The whole row of an item, in client coordinates.
  RECT GetItemBounds(int item) const {
    RECT bounds{};
    bounds.left = LVIR_BOUNDS;
    SendMessageA(hwnd_, LVM_GETITEMRECT, item, reinterpret_cast<LPARAM>(&bounds));
    return bounds;
  }
  // Without a window nothing is invalidated: a null handle would mean every window.
  void InvalidateArea(const RECT& area) const {
    if (hwnd_ != nullptr) InvalidateRect(hwnd_, &area, TRUE);
  }
  int GetTopIndex() const { return static_cast<int>(SendMessageA(hwnd_, LVM_GETTOPINDEX, 0, 0)); }
  int GetCountPerPage() const { return static_cast<int>(SendMessageA(hwnd_, LVM_GETCOUNTPERPAGE, 0, 0)); }
  int GetFocusedItem() const {
    return static_cast<int>(SendMessageA(hwnd_, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_FOCUSED));
  }
  // The item under a point of the client area and which part of it; -1 for none.
  int HitTest(POINT at, UINT* flags) const;
  void Invalidate() const {
    if (hwnd_ != nullptr) InvalidateRect(hwnd_, nullptr, TRUE);
  }
  // Has the list lay out its rows and scroll bars now, by drawing its client area into a
  // one-pixel bitmap. A list view otherwise does that on its first paint, and showing its
  // scroll bars then reshapes a window already on screen, which costs Wine some twenty
  // milliseconds a list; done while the main window is hidden it costs about one.
  void LayOutBeforeShown() const;
  int ClientWidth() const {
    RECT client{};
    GetClientRect(hwnd_, &client);
    return client.right - client.left;
  }
};
