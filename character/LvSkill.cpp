#include "character/LvSkill.h"

#include "character/LbChar.h"
#include "framework/ListViewCells.h"
#include "savedata/SaveMap.h"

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
  const uint32_t field = MemberOf(record).memberBase + savemap::member::kLearnedSkills;
  std::vector<bool> changed(kSkillRecordCount, false);
  for (size_t i = 0; i < kSkillRecordCount; ++i) {
    const CSkillRecord& skill = kSkillRecords[i];
    const bool learned = (doc.ReadByte(field + skill.byteIndex) & SkillBitMask(skill)) != 0;
    changed[i] = learned != ticked_[i];
    ticked_[i] = learned;
  }
  RedrawChangedRows(*this, changed);
}

void CLvSkill::StoreRecord(CSaveData& doc, CInfo& record) {
  const uint32_t field = MemberOf(record).memberBase + savemap::member::kLearnedSkills;
  // The rows cover every bit of the field, so each byte is built from its rows alone.
  unsigned char bytes[savemap::member::kLearnedSkillBytes] = {};
  for (size_t i = 0; i < kSkillRecordCount; ++i) {
    const CSkillRecord& skill = kSkillRecords[i];
    if (ticked_[i]) bytes[skill.byteIndex] |= SkillBitMask(skill);
  }
  for (uint32_t b = 0; b < savemap::member::kLearnedSkillBytes; ++b) doc.WriteByte(field + b, bytes[b]);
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
