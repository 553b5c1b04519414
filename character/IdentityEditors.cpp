#include "character/IdentityEditors.h"

#include "character/JobTable.h"
#include "character/LbChar.h"
#include "framework/ControlText.h"
#include "savedata/SaveMap.h"

namespace member = savemap::member;

static_assert(member::kNameLength == 10, "CEbName keeps one whole name field");

namespace {

// The longest front part of text that fits the name field without splitting a UTF-8
// sequence (the program's code page): a cut never leaves half a character behind.
std::string FitName(const std::string& text) {
  if (text.size() <= member::kNameLength) return text;
  size_t length = member::kNameLength;
  while (length > 0 && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80) --length;
  return text.substr(0, length);
}

}  // namespace

void CEbName::ShowRecord(CSaveData& doc, CInfo& record) {
  const uint32_t base = MemberOf(record).memberBase;
  for (uint32_t i = 0; i < member::kNameLength; ++i) shownBytes_[i] = doc.ReadByte(base + member::kName + i);
  SetText(doc.ReadName(base).c_str());
  shownText_ = GetControlText(hwnd_).value_or(std::string());
  shown_ = true;
}

void CEbName::StoreRecord(CSaveData& doc, CInfo& record) {
  const std::string text = GetControlText(hwnd_).value_or(std::string());
  if (text.empty()) return;  // a cleared box keeps the stored name
  const uint32_t first = MemberOf(record).memberBase + member::kName;
  if (shown_ && text == shownText_) {
    for (uint32_t i = 0; i < member::kNameLength; ++i) doc.WriteByte(first + i, shownBytes_[i]);
    return;
  }
  const std::string name = FitName(text);
  for (uint32_t i = 0; i < member::kNameLength; ++i) doc.WriteByte(first + i, 0);
  for (size_t i = 0; i < name.size(); ++i)
    doc.WriteByte(first + static_cast<uint32_t>(i), static_cast<unsigned char>(name[i]));
}

void CCbJob::OnCreated() {
  for (const CJobRecord& job : kJobTable) AddString(job.name);
  SetCurSel(0);
}

void CCbJob::ShowRecord(CSaveData& doc, CInfo& record) {
  const unsigned char job = doc.ReadByte(MemberOf(record).memberBase + member::kCurrentJob);
  // The stored job, else item 0; chosen before it is shown, since every change of the
  // selection repaints the box.
  int shown = 0;
  for (size_t i = 0; i < kJobCount; ++i) {
    if (kJobTable[i].id == job) {
      shown = static_cast<int>(i);
      break;
    }
  }
  SetCurSel(shown);
}

void CCbJob::StoreRecord(CSaveData& doc, CInfo& record) {
  const int index = GetCurSel();
  // "不明" stands for a byte the table does not know; storing it would lose that byte.
  if (index <= 0 || static_cast<size_t>(index) >= kJobCount) return;
  doc.WriteValue(MemberOf(record).memberBase + member::kCurrentJob, 1, kJobTable[index].id);
}

void CCbSex::OnCreated() {
  for (const char* name : kSexNames) AddString(name);
  SetCurSel(0);
}

void CCbSex::ShowRecord(CSaveData& /*doc*/, CInfo& record) {
  SetCurSel(MemberOf(record).female == 1 ? 1 : 0);
}

void CCbSex::StoreRecord(CSaveData& /*doc*/, CInfo& record) {
  MemberOf(record).female = GetCurSel() != 0 ? 1 : 0;
}
