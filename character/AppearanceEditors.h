// How the selected member looks: body shape as numbers, hair, face, skin and eyes as
// types. A type's stored value depends on the member's sex, taken from the list entry's
// female flag, which the sex selector sets before these editors store.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "character/HumanTypeTables.h"
#include "framework/Controls.h"

// Body width or height: a 16-bit number.
class CEbHumanBody : public CEditBox {
 public:
  DWORD Style() const override { return CEditBox::Style() | ES_NUMBER; }
  void ShowRecord(CSaveData& doc, CInfo& record) override;
  void StoreRecord(CSaveData& doc, CInfo& record) override;

  virtual uint32_t FieldOffset() const = 0;
};

class CEbHumanBodyWidth : public CEbHumanBody {
 public:
  uint32_t FieldOffset() const override;
};
class CEbHumanBodyHeight : public CEbHumanBody {
 public:
  uint32_t FieldOffset() const override;
};

// A named type. Row 0, "不明", is shown for a stored value that no other row matches,
// and a selector left on it stores nothing, so unknown values survive "決定".
class CCbHumanType : public CComboBox {
 public:
  void OnCreated() override;
  void ShowRecord(CSaveData& doc, CInfo& record) override;
  void StoreRecord(CSaveData& doc, CInfo& record) override;

  // Adds the table's names to the list and copies its rows, in table order.
  virtual void FillItems() = 0;
  virtual uint32_t FieldOffset() const = 0;
  // Whether the stored byte holds a row's value.
  virtual bool Matches(unsigned char stored, uint32_t value) const { return stored == value; }

 protected:
  void AddRows(const CHumanTypeRecord* rows, size_t count);
  // The selected row's value for the member's sex; nothing while "不明" is selected.
  std::optional<uint32_t> SelectedValue(CInfo& record) const;

 private:
  // List index i stands for rows_[i].
  std::vector<CHumanTypeRecord> rows_;
};

class CCbHumanTypeHearStyle : public CCbHumanType {
 public:
  void FillItems() override { AddRows(kHairStyleTable, kHairStyleCount); }
  uint32_t FieldOffset() const override;
};
class CCbHumanTypeHearColor : public CCbHumanType {
 public:
  void FillItems() override { AddRows(kHairColourTable, kHairColourCount); }
  uint32_t FieldOffset() const override;
};
class CCbHumanTypeFace : public CCbHumanType {
 public:
  void FillItems() override { AddRows(kFaceTable, kFaceCount); }
  uint32_t FieldOffset() const override;
};

// Skin colour shares its byte with the eye colour: the low four bits, whose bit 0 is the
// member's sex. Storing it is how a sex change reaches the save.
class CCbHumanTypeSkin : public CCbHumanType {
 public:
  void FillItems() override { AddRows(kSkinTable, kSkinCount); }
  uint32_t FieldOffset() const override;
  bool Matches(unsigned char stored, uint32_t value) const override { return (stored & 0x0Fu) == value; }
  void StoreRecord(CSaveData& doc, CInfo& record) override;
};

// Eye colour: the high four bits of the skin byte.
class CCbHumanTypeEye : public CCbHumanType {
 public:
  void FillItems() override { AddRows(kEyeTable, kEyeCount); }
  uint32_t FieldOffset() const override;
  bool Matches(unsigned char stored, uint32_t value) const override { return (stored & 0xF0u) == value; }
  void StoreRecord(CSaveData& doc, CInfo& record) override;
};
