// A child control of the main window. A component creates its own control window, knows
// its control identifier and answers a fixed set of operations; it answers only those it
// overrides. Editors never copy save data: they read and write the document inside
// ShowRecord/StoreRecord (one record) or Refresh/Commit (the whole document).
#pragma once

#include <optional>
#include <string>

#include "framework/Info.h"
#include "framework/WndBase.h"
#include "savedata/SaveData.h"

class CCompBase : public CWndBase {
 public:
  CCompBase() = default;
  explicit CCompBase(const char* text);

  int32_t Create(HINSTANCE instance, HWND parent, const CPlacement& placement) override;

  // Document-wide: after a file is opened, and before it is saved.
  virtual void Refresh(CSaveData& /*doc*/) {}
  virtual void Commit(CSaveData& /*doc*/) {}
  // One record of a list-box manager.
  virtual void ShowRecord(CSaveData& /*doc*/, CInfo& /*record*/) {}
  virtual void StoreRecord(CSaveData& /*doc*/, CInfo& /*record*/) {}
  virtual void SetMinimum(CInfo& /*record*/) {}
  virtual void SetMaximum(CInfo& /*record*/) {}
  virtual void ShowCopied(CSaveData& doc, CInfo& record) { ShowRecord(doc, record); }

  // What Create makes.
  virtual const char* ClassName() const = 0;
  virtual DWORD Style() const = 0;
  virtual DWORD ExStyle() const { return 0; }
  virtual void OnCreated() {}
  // Once the manager has sent the control its font (SetFontAll, the layout's last step):
  // a control that keeps its redraw paused from its filling until then resumes it here.
  virtual void OnFontSent() {}

  // The one notification whose answer the control reads: a list that draws parts of its
  // rows itself tells the list view here which drawing stages it wants. 0 leaves every
  // stage to the control.
  virtual LRESULT OnCustomDraw(NMHDR* /*header*/) { return 0; }

  uint32_t ControlId() const { return controlId_; }
  void SetControlId(uint32_t id) { controlId_ = id; }
  // Style bits that depend on where the layout puts the control rather than on its class:
  // whether Tab stops at it and whether it starts a group of the arrow keys.
  void AddStyle(DWORD style) { addedStyle_ |= style; }
  // What the control window is created with: its class's style and the layout's bits.
  DWORD CreationStyle() const { return Style() | addedStyle_; }
  const char* Text() const { return text_ ? text_->c_str() : nullptr; }

 private:
  std::optional<std::string> text_;
  uint32_t controlId_ = 0;
  DWORD addedStyle_ = 0;
};
