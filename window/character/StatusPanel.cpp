#include "character/StatusPanel.h"

#include <utility>

#include "framework/ControlText.h"
#include "framework/ListViewCells.h"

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
  // The main window answers the notification with 0: the list view keeps no text of its
  // own, and this is the text it will be given for the item from now on.
  values_[item] = ShownAfterEdit(rows_[item], GetControlText(editBox).value_or(std::string()));
  RedrawItems(item, item);
}

void CLvCharStatus::OnCreated() { BuildRows(kStatusRows.data(), kStatusRowCount); }

void CLvCharStatus::ShowStatus(const CMemberValues& values) {
  std::vector<std::string> texts = Values();
  for (size_t i = 0; i < kStatusRowCount; ++i)
    if (kStatusRows[i].show != nullptr) texts[i] = FormatUnsigned(values.status[i]);
  ShowValues(std::move(texts));
}

void CLvCharStatus::ShowRecord(CSaveData& doc, CInfo& record) {
  ShowStatus(ReadPart(doc, MemberOf(record), MemberPart::kStatus));
}

void CLvCharStatus::StoreRecord(CSaveData& doc, CInfo& record) {
  CMemberValues values;
  // What a list view hands out of an item's text: at most 259 characters.
  for (size_t i = 0; i < kStatusRowCount; ++i)
    SetStatusText(values, i, Values()[i].substr(0, kItemTextLimit).c_str());
  StorePart(doc, MemberOf(record), MemberPart::kStatus, values);
}

// Only the rows that take part change; the others keep what they show.
void CLvCharStatus::SetMinimum(CInfo& /*record*/) { ShowLimits(false); }

void CLvCharStatus::SetMaximum(CInfo& /*record*/) { ShowLimits(true); }

void CLvCharStatus::ShowLimits(bool strongest) {
  CMemberValues values;
  SetStatusLimits(values, strongest);
  std::vector<std::string> texts = Values();
  for (size_t i = 0; i < kStatusRowCount; ++i)
    if (kStatusRows[i].minMaxFlag != 0) texts[i] = FormatUnsigned(values.status[i]);
  ShowValues(std::move(texts));
}

void CChStatusMax::ShowRecord(CSaveData& doc, CInfo& record) {
  SetChecked(ReadPart(doc, MemberOf(record), MemberPart::kStrongestBlock).strongestBlock);
}

void CChStatusMax::StoreRecord(CSaveData& doc, CInfo& record) {
  CMemberValues values;
  values.strongestBlock = IsChecked();
  StorePart(doc, MemberOf(record), MemberPart::kStrongestBlock, values);
}

void CChStatusMin::ShowRecord(CSaveData& doc, CInfo& record) {
  SetChecked(ReadPart(doc, MemberOf(record), MemberPart::kNormalBlock).normalBlock);
}

void CChStatusMin::StoreRecord(CSaveData& doc, CInfo& record) {
  CMemberValues values;
  values.normalBlock = IsChecked();
  StorePart(doc, MemberOf(record), MemberPart::kNormalBlock, values);
}
