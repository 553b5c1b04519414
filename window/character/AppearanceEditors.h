// How the selected member looks: body shape as numbers, hair, face, skin and eyes as
// types. A type's stored value depends on the member's sex, taken from the list entry's
// female flag, which the sex selector sets before these editors store.
#pragma once

#include "character/ChoiceSelector.h"
#include "framework/Controls.h"

// Body width or height: a 16-bit number, typed.
class CEbHumanBody : public CEditBox {
 public:
  explicit CEbHumanBody(MemberPart part) : part_(part) {}
  DWORD Style() const override { return CEditBox::Style() | ES_NUMBER; }
  void ShowRecord(CSaveData& doc, CInfo& record) override;
  void StoreRecord(CSaveData& doc, CInfo& record) override;

 private:
  size_t Index() const { return part_ == MemberPart::kBodyWidth ? kBodyWidthIndex : kBodyHeightIndex; }

  MemberPart part_;
};

class CEbHumanBodyWidth : public CEbHumanBody {
 public:
  CEbHumanBodyWidth() : CEbHumanBody(MemberPart::kBodyWidth) {}
};
class CEbHumanBodyHeight : public CEbHumanBody {
 public:
  CEbHumanBodyHeight() : CEbHumanBody(MemberPart::kBodyHeight) {}
};

// Named types. Row 0, "不明", is shown for a stored value that no other row matches, and
// a selector left on it stores nothing, so unknown values survive "決定".
class CCbHumanTypeHearStyle : public CCbChoice {
 public:
  CCbHumanTypeHearStyle() : CCbChoice(MemberPart::kHairStyle) {}
};
class CCbHumanTypeHearColor : public CCbChoice {
 public:
  CCbHumanTypeHearColor() : CCbChoice(MemberPart::kHairColour) {}
};
class CCbHumanTypeFace : public CCbChoice {
 public:
  CCbHumanTypeFace() : CCbChoice(MemberPart::kFace) {}
};
// Skin colour shares its byte with the eye colour: the low four bits, whose bit 0 is the
// member's sex. Storing it is how a sex change reaches the save.
class CCbHumanTypeSkin : public CCbChoice {
 public:
  CCbHumanTypeSkin() : CCbChoice(MemberPart::kSkin) {}
};
// Eye colour: the high four bits of the skin byte.
class CCbHumanTypeEye : public CCbChoice {
 public:
  CCbHumanTypeEye() : CCbChoice(MemberPart::kEye) {}
};
