#include "character/IdentityEditors.h"

#include "character/JobTable.h"
#include "framework/ControlText.h"

void CEbName::ShowRecord(CSaveData& doc, CInfo& record) {
  const CMemberValues values = ReadPart(doc, MemberOf(record), MemberPart::kName);
  shownBytes_ = values.name;
  SetText(WideText(NameText(values)));
  shownText_ = GetText();
  shown_ = true;
}

void CEbName::StoreRecord(CSaveData& doc, CInfo& record) {
  const std::wstring text = GetText();
  CMemberValues values;
  // An untouched box stores the bytes it was shown; a cleared one stores nothing.
  if (!text.empty() && shown_ && text == shownText_)
    values.name = shownBytes_;
  else
    SetNameText(values, Utf8Text(text));
  StorePart(doc, MemberOf(record), MemberPart::kName, values);
}

void CCbSex::OnCreated() {
  // Redraw paused until the font has arrived, as in the table-filled lists.
  SetRedraw(false);
  for (const char* name : kSexNames) AddString(name);
  SetCurSel(0);
}

void CCbSex::OnFontSent() { SetRedraw(true); }

void CCbSex::ShowRecord(CSaveData& doc, CInfo& record) {
  SetCurSel(ReadPart(doc, MemberOf(record), MemberPart::kSex).female ? 1 : 0);
}

void CCbSex::StoreRecord(CSaveData& doc, CInfo& record) {
  CMemberValues values;
  values.female = GetCurSel() != 0;
  StorePart(doc, MemberOf(record), MemberPart::kSex, values);
}
