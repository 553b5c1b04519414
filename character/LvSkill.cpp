#include "character/LvSkill.h"

#include <optional>

#include "character/LbChar.h"
#include "character/SkillRecords.h"
#include "savedata/SaveMap.h"

namespace {

// Room left beside the column for the vertical scroll bar, which 304 rows always need.
constexpr int kScrollBarAllowance = 17;
// Where invalidating the changed rows one by one starts to cost more than a redraw pause.
constexpr size_t kChangesWorthAPause = 128;

// Filling 304 rows one by one would update the scroll bar and invalidate a row 304 times;
// the list is drawn once when the scope ends.
class CRedrawPause {
 public:
  explicit CRedrawPause(const CListView& list) : list_(list) { list_.SetRedraw(false); }
  ~CRedrawPause() {
    list_.SetRedraw(true);
    list_.Invalidate();
  }
  CRedrawPause(const CRedrawPause&) = delete;
  CRedrawPause& operator=(const CRedrawPause&) = delete;

 private:
  const CListView& list_;
};

}  // namespace

void CLvSkill::OnCreated() {
  SetExtendedStyle(GetExtendedStyle() | LVS_EX_CHECKBOXES | LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
  InsertColumn(0, "スキル / 特技", ClientWidth() - kScrollBarAllowance);
  CRedrawPause pause(*this);
  SetItemCount(static_cast<int>(kSkillRecordCount));
  for (size_t i = 0; i < kSkillRecordCount; ++i) InsertItem(static_cast<int>(i), kSkillRecords[i].name);
}

void CLvSkill::ShowRecord(CSaveData& doc, CInfo& record) {
  const auto& member = MemberOf(record);
  const uint32_t field = member.memberBase + savemap::member::kLearnedSkills;
  bool learned[kSkillRecordCount];
  size_t changes = 0;
  for (size_t i = 0; i < kSkillRecordCount; ++i) {
    const CSkillRecord& skill = kSkillRecords[i];
    learned[i] = (doc.ReadByte(field + skill.byteIndex) & SkillBitMask(skill)) != 0;
    changes += learned[i] != GetCheckState(static_cast<int>(i));
  }
  // The list view skips rows whose state stays and invalidates each row that changes
  // (under Wine about 0.2 ms apiece). Ending a redraw pause updates the scroll bar and
  // redraws the whole list, about 25 ms under Wine: worth it only when many rows change,
  // not between members who have learned much the same.
  std::optional<CRedrawPause> pause;
  if (changes > kChangesWorthAPause) pause.emplace(*this);
  for (size_t i = 0; i < kSkillRecordCount; ++i) SetCheckState(static_cast<int>(i), learned[i]);
}

void CLvSkill::StoreRecord(CSaveData& doc, CInfo& record) {
  const auto& member = MemberOf(record);
  const uint32_t field = member.memberBase + savemap::member::kLearnedSkills;
  // The rows cover every bit of the field, so each byte is built from its rows alone.
  unsigned char bytes[savemap::member::kLearnedSkillBytes] = {};
  for (size_t i = 0; i < kSkillRecordCount; ++i) {
    const CSkillRecord& skill = kSkillRecords[i];
    if (GetCheckState(static_cast<int>(i))) bytes[skill.byteIndex] |= SkillBitMask(skill);
  }
  for (uint32_t b = 0; b < savemap::member::kLearnedSkillBytes; ++b) doc.WriteByte(field + b, bytes[b]);
}
