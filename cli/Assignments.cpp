#include "Assignments.h"

#include "CliError.h"
#include "MemberFields.h"
#include "MemberNames.h"
#include "MemberRoster.h"
#include "PartyFields.h"
#include "party/InputInfo.h"

namespace {

constexpr char kMemberPrefix[] = "member.";

}  // namespace

CEditPlan::MemberEdit& CEditPlan::ShownMember(int number, const CSaveData& doc) {
  for (MemberEdit& edit : memberEdits_)
    if (edit.number == number) return edit;
  const CListedMember listed = MemberNumbered(doc, number);
  memberEdits_.push_back({number, listed.entry, ReadMember(doc, listed.entry)});
  return memberEdits_.back();
}

void CEditPlan::Add(const std::string& assignment, const CSaveData& doc) {
  const size_t equals = assignment.find('=');
  if (equals == std::string::npos) throw CCliError("'" + assignment + "' is no assignment (FIELD=VALUE)");
  const std::string field = assignment.substr(0, equals);
  const std::string value = assignment.substr(equals + 1);
  for (const CPartyFieldName& party : kPartyFieldNames) {
    if (field == party.name) {
      partyEdits_.push_back({party.row, value});
      return;
    }
  }
  if (field.rfind(kMemberPrefix, 0) == 0) {
    const size_t numberStart = sizeof kMemberPrefix - 1;
    const size_t dot = field.find('.', numberStart);
    const long long number =
        dot == std::string::npos ? -1 : PlainNumber(field.substr(numberStart, dot - numberStart), 1000);
    if (number < 0) throw CCliError("unknown field '" + field + "' (member.N.FIELD)");
    EditMemberField(ShownMember(static_cast<int>(number), doc).values, field.substr(dot + 1), value, field);
    return;
  }
  throw CCliError("unknown field '" + field + "'");
}

void CEditPlan::ApplyTo(CSaveData& doc) {
  // The party panel's "決定": the typed text read by the number-entry rule, clamped.
  for (const PartyEdit& edit : partyEdits_)
    StoreInputValue(doc, kInputInfoTable[edit.row], edit.typed.c_str());
  for (MemberEdit& edit : memberEdits_) StoreMember(doc, edit.entry, edit.values);
}
