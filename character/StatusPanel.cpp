#include "character/StatusPanel.h"

#include "character/LbChar.h"
#include "framework/ControlText.h"
#include "framework/NumberEntry.h"
#include "savedata/SaveMap.h"

namespace member = savemap::member;

void CLvStatusBase::BuildRows(const CStatusRow* table, size_t count) {
  SetExtendedStyle(GetExtendedStyle() | LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
  InsertColumn(0, "数値", 70);
  InsertColumn(1, "ステータス", 155);
  // The label reads first, the value beside it; the value stays column 0 because only
  // the item text (column 0) can be edited in place.
  const int order[] = {1, 0};
  SetColumnOrder(2, order);
  rows_.clear();
  // Filled before the main window is first shown: without the pause every insert would
  // also update the scroll bar and invalidate its row, each a round trip to the window
  // system (under Wine about 0.1 ms apiece, 80 ms for the whole list).
  SetRedraw(false);
  for (size_t i = 0; i < count; ++i) {
    const int item = static_cast<int>(i);
    InsertItem(item, "0");
    SetItemText(item, 1, table[i].label);
    rows_.push_back(table[i]);
  }
  SetRedraw(true);
  Invalidate();
}

void CLvStatusBase::ShowRows(const CSaveData& doc, uint32_t recordBase) const {
  for (size_t i = 0; i < rows_.size(); ++i) {
    if (rows_[i].show == nullptr) continue;
    SetItemText(static_cast<int>(i), 0, rows_[i].show(doc, recordBase, rows_[i]).c_str());
  }
}

void CLvStatusBase::StoreRows(CSaveData& doc, uint32_t recordBase) const {
  for (size_t i = 0; i < rows_.size(); ++i) {
    const CStatusRow& row = rows_[i];
    const std::string text = GetItemText(static_cast<int>(i), 0);
    const uint32_t value = ClampEntry(text.c_str(), row.minimum, row.maximum);
    if (row.store != nullptr) row.store(doc, recordBase, row, value);
  }
}

void CLvStatusBase::ShowLimits(bool maximum) const {
  for (size_t i = 0; i < rows_.size(); ++i) {
    if (rows_[i].minMaxFlag == 0) continue;
    SetItemText(static_cast<int>(i), 0,
                FormatUnsigned(maximum ? rows_[i].maximum : rows_[i].minimum).c_str());
  }
}

void CLvStatusBase::OnNotify(NMHDR* header) {
  // The main window is an ANSI window, so the list view sends the A forms; the W forms
  // carry the same item index and are taken alike.
  switch (header->code) {
    case LVN_BEGINLABELEDITA:
    case LVN_BEGINLABELEDITW:
      editBox_ = GetEditControl();
      break;
    case LVN_ENDLABELEDITA:
    case LVN_ENDLABELEDITW:
      EndEdit(reinterpret_cast<NMLVDISPINFOA*>(header)->item.iItem);
      break;
    default:
      break;
  }
}

void CLvStatusBase::EndEdit(int item) {
  HWND editBox = editBox_;
  editBox_ = nullptr;
  if (editBox == nullptr || item < 0 || static_cast<size_t>(item) >= rows_.size()) return;
  const std::string typed = GetControlText(editBox).value_or(std::string());
  const CStatusRow& row = rows_[item];
  // A value inside the limits keeps the text as typed ("42x" stays); "決定" reads it the
  // same way again.
  const uint32_t value = static_cast<uint32_t>(ParseEntry(typed.c_str()));
  std::string shown = typed;
  if (value > row.maximum)
    shown = FormatUnsigned(row.maximum);
  else if (value < row.minimum)
    shown = FormatUnsigned(row.minimum);
  // The main window answers the notification with 0, so the list view leaves the item
  // alone and this text is the one that stays.
  SetItemText(item, 0, shown.c_str());
}

void CLvCharStatus::OnCreated() { BuildRows(kStatusRows, kStatusRowCount); }

void CLvCharStatus::ShowRecord(CSaveData& doc, CInfo& record) { ShowRows(doc, MemberOf(record).memberBase); }

void CLvCharStatus::StoreRecord(CSaveData& doc, CInfo& record) {
  StoreRows(doc, MemberOf(record).memberBase);
}

void CLvCharStatus::SetMinimum(CInfo& /*record*/) { ShowLimits(false); }

void CLvCharStatus::SetMaximum(CInfo& /*record*/) { ShowLimits(true); }

namespace {

void FillUnlistedBlock(CSaveData& doc, CInfo& record, unsigned char value) {
  const uint32_t first = MemberOf(record).memberBase + member::kUnlistedBlock;
  for (uint32_t i = 0; i < member::kUnlistedBlockLength; ++i) doc.WriteByte(first + i, value);
}

}  // namespace

void CChStatusMax::ShowRecord(CSaveData& /*doc*/, CInfo& /*record*/) { SetChecked(false); }

void CChStatusMax::StoreRecord(CSaveData& doc, CInfo& record) {
  if (IsChecked()) FillUnlistedBlock(doc, record, 0xFF);
}

void CChStatusMin::ShowRecord(CSaveData& /*doc*/, CInfo& /*record*/) { SetChecked(false); }

void CChStatusMin::StoreRecord(CSaveData& doc, CInfo& record) {
  if (IsChecked()) FillUnlistedBlock(doc, record, 0);
}
