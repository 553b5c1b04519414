/*
 * Keeps one set of member values, filled from a listed member or from outside the document, and
 * stores it with edits into whichever member is named. The member list is cached by history
 * revision, and both showing and storing look their index up in it.
 */
#include "ShownMember.h"

#include "fields/Catalogue.h"

const std::vector<CListedMember>& CShownMember::Members() {
  if (membersRevision_ != history_.Revision()) {
    members_ = history_.IsOpen() ? ListMembers(history_.Document()) : std::vector<CListedMember>{};
    membersRevision_ = history_.Revision();
  }
  return members_;
}

bool CShownMember::Show(int index) {
  const std::vector<CListedMember>& members = Members();
  if (index < 0 || static_cast<size_t>(index) >= members.size()) return false;
  shown_ = ReadMember(history_.Document(), members[static_cast<size_t>(index)].entry);
  return true;
}

std::vector<std::string> CShownMember::Texts() const {
  std::vector<std::string> texts;
  const std::vector<fields::CMemberField>& rows = fields::MemberFields();
  for (size_t field = 0; field < rows.size(); ++field) {
    // Skipped actions take no place in the result: with an action at field 1, the text of field 2
    // stands at position 1.
    if (rows[field].kind == fields::Kind::kAction) continue;
    const fields::CValueReading reading = fields::ShownMemberValue(shown_, field);
    texts.push_back(rows[field].kind == fields::Kind::kChoice ? std::to_string(reading.row) : reading.text);
  }
  return texts;
}

CStoreOutcome CShownMember::Decide(int index, const std::vector<CFieldEdit>& edits) {
  CStoreOutcome outcome;
  const std::vector<CListedMember>& members = Members();
  if (index < 0 || static_cast<size_t>(index) >= members.size()) return outcome;
  // Edits go into a copy, so a refusal at any of them leaves both the shown values and the
  // document as they were, with refused giving that edit's position in the list.
  CMemberValues values = shown_;
  for (size_t i = 0; i < edits.size(); ++i) {
    const CFieldEdit& edit = edits[i];
    try {
      if (edit.row >= 0)
        fields::PickMemberRow(values, edit.field, static_cast<size_t>(edit.row));
      else
        fields::TypeMemberValue(values, edit.field, edit.text);
    } catch (const fields::CFieldError& error) {
      outcome.refused = static_cast<int32_t>(i);
      outcome.message = error.what();
      return outcome;
    }
  }
  // A copy, so nothing done to the entry while storing reaches the cached list.
  CStatus entry = members[static_cast<size_t>(index)].entry;
  outcome.changed = history_.Edit([&](CSaveData& doc) { StoreMember(doc, entry, values); });
  return outcome;
}
