#include "character/LvSkill.h"

#include "character/MemberModel.h"
#include "framework/ListViewCells.h"

namespace {

// Room left beside the column for the vertical scroll bar, which 304 rows always need.
constexpr int kScrollBarAllowance = 17;

}  // namespace

void CLvSkill::OnCreated() {
  SetExtendedStyle(GetExtendedStyle() | LVS_EX_CHECKBOXES | LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
  InsertColumn(0, "スキル / 特技", ClientWidth() - kScrollBarAllowance);
  // The tick boxes are state images; the list view asks for them with the text.
  SetCallbackMask(LVIS_STATEIMAGEMASK);
  SetItemCount(static_cast<int>(kSkillRecordCount));
  tickBoxes_.TakeOver(hwnd_);
}

LRESULT CLvSkill::OnCustomDraw(NMHDR* header) {
  return tickBoxes_.Answer(header, [this](int row) -> UINT {
    if (row < 0 || static_cast<size_t>(row) >= kSkillRecordCount) return 0;
    return ticked_[row] ? 2 : 1;
  });
}

void CLvSkill::ShowRecord(CSaveData& doc, CInfo& record) {
  const CMemberValues values = ReadPart(doc, MemberOf(record), MemberPart::kLearnedSkills);
  std::vector<bool> changed(kSkillRecordCount, false);
  for (size_t i = 0; i < kSkillRecordCount; ++i) {
    changed[i] = values.learned[i] != ticked_[i];
    ticked_[i] = values.learned[i];
  }
  RedrawChangedRows(*this, changed);
}

void CLvSkill::StoreRecord(CSaveData& doc, CInfo& record) {
  CMemberValues values;
  for (size_t i = 0; i < kSkillRecordCount; ++i) values.learned[i] = ticked_[i];
  StorePart(doc, MemberOf(record), MemberPart::kLearnedSkills, values);
}

void CLvSkill::OnNotify(NMHDR* header) {
  if (IsCellRequest(header)) {
    const int row = RequestedItem(header).iItem;
    if (row < 0 || static_cast<size_t>(row) >= kSkillRecordCount) return;
    AnswerText(header, kSkillRecords[row].name);
    AnswerTickBox(header, ticked_[row]);
    return;
  }
  switch (header->code) {
    // Each click on a tick box flips it, the second click of a double click too.
    case NM_CLICK:
    case NM_DBLCLK:
      ClickedAt(reinterpret_cast<NMITEMACTIVATE*>(header)->ptAction);
      break;
    case LVN_KEYDOWN:
      if (reinterpret_cast<NMLVKEYDOWN*>(header)->wVKey == VK_SPACE) Flip(GetFocusedItem());
      break;
    default:
      break;
  }
}

void CLvSkill::ClickedAt(POINT at) {
  UINT flags = 0;
  const int row = HitTest(at, &flags);
  if ((flags & LVHT_ONITEMSTATEICON) != 0) Flip(row);
}

void CLvSkill::Flip(int row) {
  if (row < 0 || static_cast<size_t>(row) >= kSkillRecordCount) return;
  ticked_[row] = !ticked_[row];
  RedrawItems(row, row);
}
