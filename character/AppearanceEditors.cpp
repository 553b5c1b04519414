/*
 * Moves a member's looks between the save data and the controls. ShowRecord reads the field at
 * member base plus FieldOffset, and StoreRecord writes it back from the control. Type selectors
 * translate between list index and stored value through rows_, using the column for the member's
 * sex. Skin and eyes share one byte, so those two replace only their own bits.
 */
#include "character/AppearanceEditors.h"

#include "character/LbChar.h"
#include "framework/ControlText.h"
#include "framework/NumberEntry.h"
#include "savedata/SaveMap.h"

namespace {

constexpr uint32_t kBodyMaximum = 65535;
// The two masks are disjoint and together cover the byte, so skin and eyes can be stored in either
// order.
constexpr unsigned char kSkinBits = 0x0F;
constexpr unsigned char kEyeBits = 0xF0;

uint32_t MemberBase(CInfo& record) { return MemberOf(record).memberBase; }
bool IsFemale(CInfo& record) { return MemberOf(record).female == 1; }

// Replaces the bits of mask in the byte at offset, keeping the others.
void StoreBits(CSaveData& doc, uint32_t offset, unsigned char mask, uint32_t value) {
  // With 0x53 stored, mask 0x0F and value 0x02, kept is 0x50 and the byte becomes 0x52.
  const unsigned char kept = doc.ReadByte(offset) & static_cast<unsigned char>(~mask);
  // Masking the value stops stray high bits from reaching the neighbouring field.
  doc.WriteValue(offset, 1, kept | (value & mask));
}

}  // namespace

void CEbHumanBody::ShowRecord(CSaveData& doc, CInfo& record) {
  SetText(FormatUnsigned(doc.ReadValue(MemberBase(record) + FieldOffset(), 2)).c_str());
}

void CEbHumanBody::StoreRecord(CSaveData& doc, CInfo& record) {
  const std::string text = GetControlText(hwnd_).value_or(std::string());
  // The upper bound is the largest number the two-byte field can hold.
  doc.WriteValue(MemberBase(record) + FieldOffset(), 2, ClampEntry(text.c_str(), 0, kBodyMaximum));
}

uint32_t CEbHumanBodyWidth::FieldOffset() const { return savemap::member::kBodyWidth; }
uint32_t CEbHumanBodyHeight::FieldOffset() const { return savemap::member::kBodyHeight; }

void CCbHumanType::OnCreated() {
  // Emptied before FillItems appends, so that rows_ starts at list index 0.
  rows_.clear();
  FillItems();
  SetCurSel(0);
}

void CCbHumanType::AddRows(const CHumanTypeRecord* rows, size_t count) {
  for (size_t i = 0; i < count; ++i) {
    AddString(rows[i].name);
    rows_.push_back(rows[i]);
  }
}

void CCbHumanType::ShowRecord(CSaveData& doc, CInfo& record) {
  const unsigned char stored = doc.ReadByte(MemberBase(record) + FieldOffset());
  const bool female = IsFemale(record);
  // The first matching type, else item 0; chosen before it is shown, since every change
  // of the selection repaints the box.
  int shown = 0;
  // Matches is virtual: skin and eyes compare just their half of the byte, the others the whole of
  // it.
  for (size_t i = 0; i < rows_.size(); ++i) {
    if (Matches(stored, female ? rows_[i].female : rows_[i].male)) {
      shown = static_cast<int>(i);
      break;
    }
  }
  SetCurSel(shown);
}

std::optional<uint32_t> CCbHumanType::SelectedValue(CInfo& record) const {
  const int selected = GetCurSel();
  // Besides row 0 this catches -1, which a combo box reports when nothing is selected.
  if (selected <= 0 || static_cast<size_t>(selected) >= rows_.size()) return std::nullopt;
  return IsFemale(record) ? rows_[selected].female : rows_[selected].male;
}

void CCbHumanType::StoreRecord(CSaveData& doc, CInfo& record) {
  if (const auto value = SelectedValue(record)) doc.WriteValue(MemberBase(record) + FieldOffset(), 1, *value);
}

uint32_t CCbHumanTypeHearStyle::FieldOffset() const { return savemap::member::kHairStyle; }
uint32_t CCbHumanTypeHearColor::FieldOffset() const { return savemap::member::kHairColour; }
uint32_t CCbHumanTypeFace::FieldOffset() const { return savemap::member::kFace; }
uint32_t CCbHumanTypeSkin::FieldOffset() const { return savemap::member::kSkinEyes; }
uint32_t CCbHumanTypeEye::FieldOffset() const { return savemap::member::kSkinEyes; }

// The inherited version would write the whole byte and wipe the eye colour.
void CCbHumanTypeSkin::StoreRecord(CSaveData& doc, CInfo& record) {
  if (const auto value = SelectedValue(record))
    StoreBits(doc, MemberBase(record) + FieldOffset(), kSkinBits, *value);
}

void CCbHumanTypeEye::StoreRecord(CSaveData& doc, CInfo& record) {
  // Eye values are used unshifted, already in the high bits: a stored 0x35 matches a row value of
  // 0x30.
  if (const auto value = SelectedValue(record))
    StoreBits(doc, MemberBase(record) + FieldOffset(), kEyeBits, *value);
}
