#include "character/StatusPanel.h"

#include <utility>

#include "character/LbChar.h"
#include "framework/ControlText.h"
#include "framework/ListViewCells.h"
#include "framework/NumberEntry.h"
#include "savedata/SaveMap.h"

namespace member = savemap::member;

namespace {

// The longest item text a list view hands out: its buffer of 260 less the terminator.
constexpr size_t kItemTextLimit = 259;

}  // namespace

void CLvStatusBase::BuildRows(const CStatusRow* table, size_t count) {
  SetExtendedStyle(GetExtendedStyle() | LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
  InsertColumn(0, "数値", 70);
  InsertColumn(1, "ステータス", 155);
  // The label reads first, the value beside it; the value stays column 0 because only
  // the item text (column 0) can be edited in place.
  const int order[] = {1, 0};
  SetColumnOrder(2, order);
  rows_.assign(table, table + count);
  values_.assign(count, "0");
  SetItemCount(static_cast<int>(count));
}

void CLvStatusBase::ShowRows(const CSaveData& doc, uint32_t recordBase) {
  std::vector<std::string> values = values_;
  for (size_t i = 0; i < rows_.size(); ++i)
    if (rows_[i].show != nullptr) values[i] = rows_[i].show(doc, recordBase, rows_[i]);
  ShowValues(std::move(values));
}

void CLvStatusBase::StoreRows(CSaveData& doc, uint32_t recordBase) const {
  for (size_t i = 0; i < rows_.size(); ++i) {
    const CStatusRow& row = rows_[i];
    // What a list view hands out of an item's text: at most 259 characters.
    const std::string text = values_[i].substr(0, kItemTextLimit);
    const uint32_t value = ClampEntry(text.c_str(), row.field.minimum, row.field.maximum);
    if (row.store != nullptr) row.store(doc, recordBase, row, value);
  }
}

void CLvStatusBase::ShowLimits(bool maximum) {
  std::vector<std::string> values = values_;
  for (size_t i = 0; i < rows_.size(); ++i)
    if (rows_[i].minMaxFlag != 0) values[i] = FormatUnsigned(maximum ? rows_[i].field.maximum : rows_[i].field.minimum);
  ShowValues(std::move(values));
}

void CLvStatusBase::ShowValues(std::vector<std::string> values) {
  std::vector<bool> changed(values.size());
  for (size_t i = 0; i < values.size(); ++i) changed[i] = values[i] != values_[i];
  values_ = std::move(values);
  RedrawChangedRows(*this, changed);
}

void CLvStatusBase::OnNotify(NMHDR* header) {
  if (IsCellRequest(header)) {
    AnswerCell(header);
    return;
  }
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

void CLvStatusBase::AnswerCell(NMHDR* header) const {
  const LVITEMA& item = RequestedItem(header);
  if (item.iItem < 0 || static_cast<size_t>(item.iItem) >= rows_.size()) return;
  if (item.iSubItem == 0) AnswerText(header, values_[item.iItem].c_str());
  if (item.iSubItem == 1) AnswerText(header, rows_[item.iItem].label);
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
  if (value > row.field.maximum)
    shown = FormatUnsigned(row.field.maximum);
  else if (value < row.field.minimum)
    shown = FormatUnsigned(row.field.minimum);
  // The main window answers the notification with 0: the list view keeps no text of its
  // own, and this is the text it will be given for the item from now on.
  values_[item] = shown;
  RedrawItems(item, item);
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
