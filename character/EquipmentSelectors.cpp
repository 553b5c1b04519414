#include "character/EquipmentSelectors.h"

#include "character/LbChar.h"
#include "savedata/SaveMap.h"

void CCbEquipment::OnCreated() {
  records_.clear();
  FillItems();
  SetCurSel(0);
}

void CCbEquipment::AddCatalogue(const CEquipCatalogue& catalogue) {
  // One allocation for the whole catalogue instead of one per item; the weapon list
  // alone has 269.
  InitStorage(static_cast<int>(catalogue.count), catalogue.count * sizeof catalogue.records[0].name);
  records_.reserve(records_.size() + catalogue.count);
  for (size_t i = 0; i < catalogue.count; ++i) {
    AddString(catalogue.records[i].name);
    records_.push_back(catalogue.records[i]);
  }
}

void CCbEquipment::ShowRecord(CSaveData& doc, CInfo& record) {
  const auto& member = MemberOf(record);
  const uint32_t id = doc.ReadValue(member.memberBase + FieldOffset(), 2);
  // The first item with the stored id, else item 0; chosen before it is shown, since every
  // change of the selection repaints the box.
  int shown = 0;
  for (size_t i = 0; i < records_.size(); ++i) {
    if (records_[i].id == id) {
      shown = static_cast<int>(i);
      break;
    }
  }
  SetCurSel(shown);
}

void CCbEquipment::StoreRecord(CSaveData& doc, CInfo& record) {
  const auto& member = MemberOf(record);
  const int selected = GetCurSel();
  if (selected < 0 || static_cast<size_t>(selected) >= records_.size()) return;
  doc.WriteValue(member.memberBase + FieldOffset(), 2, records_[selected].id);
}

uint32_t CCbEquipmentWeapon::FieldOffset() const { return savemap::member::kWeapon; }
uint32_t CCbEquipmentShield::FieldOffset() const { return savemap::member::kShield; }
uint32_t CCbEquipmentHead::FieldOffset() const { return savemap::member::kHead; }
uint32_t CCbEquipmentClothes::FieldOffset() const { return savemap::member::kClothes; }
uint32_t CCbEquipmentHand::FieldOffset() const { return savemap::member::kHand; }
uint32_t CCbEquipmentPants::FieldOffset() const { return savemap::member::kPants; }
uint32_t CCbEquipmentShoes::FieldOffset() const { return savemap::member::kShoes; }
uint32_t CCbEquipmentAccesories::FieldOffset() const { return savemap::member::kAccessory; }
