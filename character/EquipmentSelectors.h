// The eight equipment slots of the selected member. Each selector lists its slot's
// catalogue and shows and stores the member's 16-bit item id; an id the catalogue does
// not hold shows as row 0, "そうびなし", and so is replaced by 65535 on "決定".
#pragma once

#include <cstdint>
#include <vector>

#include "character/EquipmentCatalogues.h"
#include "framework/Controls.h"

class CCbEquipment : public CComboBox {
 public:
  void OnCreated() override;
  void ShowRecord(CSaveData& doc, CInfo& record) override;
  void StoreRecord(CSaveData& doc, CInfo& record) override;

  // Adds the slot's catalogue to the list and to the record copies.
  virtual void FillItems() = 0;
  // The slot's field, from the member base.
  virtual uint32_t FieldOffset() const = 0;

 protected:
  void AddCatalogue(const CEquipCatalogue& catalogue);

 private:
  // List index i stands for records_[i].
  std::vector<CEquipRecord> records_;
};

class CCbEquipmentWeapon : public CCbEquipment {
 public:
  void FillItems() override { AddCatalogue(WeaponCatalogue()); }
  uint32_t FieldOffset() const override;
};
class CCbEquipmentShield : public CCbEquipment {
 public:
  void FillItems() override { AddCatalogue(ShieldCatalogue()); }
  uint32_t FieldOffset() const override;
};
class CCbEquipmentHead : public CCbEquipment {
 public:
  void FillItems() override { AddCatalogue(HeadCatalogue()); }
  uint32_t FieldOffset() const override;
};
class CCbEquipmentClothes : public CCbEquipment {
 public:
  void FillItems() override { AddCatalogue(ClothesCatalogue()); }
  uint32_t FieldOffset() const override;
};
class CCbEquipmentHand : public CCbEquipment {
 public:
  void FillItems() override { AddCatalogue(HandCatalogue()); }
  uint32_t FieldOffset() const override;
};
class CCbEquipmentPants : public CCbEquipment {
 public:
  void FillItems() override { AddCatalogue(PantsCatalogue()); }
  uint32_t FieldOffset() const override;
};
class CCbEquipmentShoes : public CCbEquipment {
 public:
  void FillItems() override { AddCatalogue(ShoesCatalogue()); }
  uint32_t FieldOffset() const override;
};
class CCbEquipmentAccesories : public CCbEquipment {
 public:
  void FillItems() override { AddCatalogue(AccessoryCatalogue()); }
  uint32_t FieldOffset() const override;
};
