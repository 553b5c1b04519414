/*
 * Moves a body measure between the member's record and the edit box as decimal text.
 */
#include "character/AppearanceEditors.h"

#include "framework/ControlText.h"

void CEbHumanBody::ShowRecord(CSaveData& doc, CInfo& record) {
  SetText(FormatUnsigned(ReadPart(doc, MemberOf(record), part_).body[Index()]).c_str());
}

void CEbHumanBody::StoreRecord(CSaveData& doc, CInfo& record) {
  CMemberValues values;
  // Text that cannot be read is handled as an empty box.
  SetBodyText(values, Index(), GetControlText(hwnd_).value_or(std::string()).c_str());
  StorePart(doc, MemberOf(record), part_, values);
}
