// Name, job and sex of the selected member.
#pragma once

#include <array>
#include <string>

#include "character/ChoiceSelector.h"
#include "framework/Controls.h"

// The member's name, in a Unicode window: the program converts between the field's UTF-8
// bytes and the box's UTF-16 itself, so neither the program's code page nor the keyboard
// layout's changes what is shown or typed. The field holds the game's own bytes, which
// need not be valid UTF-8 (each invalid byte shows as U+FFFD); so the box remembers the
// bytes it was given and the text it held right after: as long as that text is untouched,
// storing writes the remembered bytes back unchanged, and only a name the user typed is
// stored as the UTF-8 of its text.
class CEbName : public CUnicodeEditBox {
 public:
  using CUnicodeEditBox::CUnicodeEditBox;
  void ShowRecord(CSaveData& doc, CInfo& record) override;
  void StoreRecord(CSaveData& doc, CInfo& record) override;

 private:
  std::array<unsigned char, savemap::member::kNameLength> shownBytes_{};  // the whole field last shown
  std::wstring shownText_;  // the box text right after showing it
  bool shown_ = false;
};

// The member's current job, from the job table; "不明" (row 0) is never stored.
class CCbJob : public CCbChoice {
 public:
  CCbJob() : CCbChoice(MemberPart::kJob) {}
};

// The member's sex. It writes nothing itself: it sets the entry's female flag, which the
// skin-colour selector stores after it.
class CCbSex : public CComboBox {
 public:
  using CComboBox::CComboBox;
  void OnCreated() override;
  void OnFontSent() override;
  void ShowRecord(CSaveData& doc, CInfo& record) override;
  void StoreRecord(CSaveData& doc, CInfo& record) override;
};
