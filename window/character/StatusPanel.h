// The member's numbers, edited in place, and the two check boxes that write the unlisted
// block.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "character/MemberModel.h"
#include "character/StatusRows.h"
#include "framework/Controls.h"

// A list of status rows: the value of row i is the text of item i, column 0, and the
// label its column 1. Values are edited in place and clamped to the row's limits when an
// edit ends; they reach the document only through the subclass's StoreRecord.
//
// An owner-data list view: the value texts live here and the list view asks for each cell
// as it draws or edits it, so showing another member repaints only the rows on screen
// whose value changed.
class CLvStatusBase : public CListView {
 public:
  using CListView::CListView;
  DWORD Style() const override { return CListView::Style() | LVS_OWNERDATA; }
  void OnNotify(NMHDR* header) override;

 protected:
  // Columns, and one item per row of the table, each showing "0".
  void BuildRows(const CStatusRow* table, size_t count);
  // What column 0 of each row shows: a value as shown or as typed.
  const std::vector<std::string>& Values() const { return values_; }
  // Replaces the shown values and repaints those that changed.
  void ShowValues(std::vector<std::string> values);

 private:
  void AnswerCell(NMHDR* header) const;
  void EndEdit(int item);

  std::vector<CStatusRow> rows_;
  std::vector<std::string> values_;
  // The list view's own edit box while an item is edited. Its text is what the user typed;
  // the end-of-edit notification carries no text when the edit was cancelled or left
  // unchanged, and the value must be taken either way.
  HWND editBox_ = nullptr;
};

class CLvCharStatus : public CLvStatusBase {
 public:
  using CLvStatusBase::CLvStatusBase;
  DWORD Style() const override { return CLvStatusBase::Style() | LVS_EDITLABELS; }
  void OnCreated() override;
  void ShowRecord(CSaveData& doc, CInfo& record) override;
  void StoreRecord(CSaveData& doc, CInfo& record) override;
  void SetMinimum(CInfo& record) override;
  void SetMaximum(CInfo& record) override;

 private:
  // Shows the member's status values, each as decimal text.
  void ShowStatus(const CMemberValues& values);
  // Puts every taking-part row's minimum or maximum on screen.
  void ShowLimits(bool strongest);
};

// "最強": on "決定", when ticked, fills the member's unlisted block with 0xFF.
class CChStatusMax : public CCheckBox {
 public:
  using CCheckBox::CCheckBox;
  void ShowRecord(CSaveData& doc, CInfo& record) override;
  void StoreRecord(CSaveData& doc, CInfo& record) override;
};

// "通常": on "決定", when ticked, fills the member's unlisted block with 0. It stores after
// "最強", so with both ticked the block ends up 0.
class CChStatusMin : public CCheckBox {
 public:
  using CCheckBox::CCheckBox;
  void ShowRecord(CSaveData& doc, CInfo& record) override;
  void StoreRecord(CSaveData& doc, CInfo& record) override;
};
