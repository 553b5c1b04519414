#include "cli/Assignments.h"

#include "cli/CliError.h"
#include "cli/PartyFields.h"
#include "party/InputInfo.h"

void CEditPlan::Add(const std::string& assignment, const CSaveData& /*doc*/) {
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
  throw CCliError("unknown field '" + field + "'");
}

void CEditPlan::ApplyTo(CSaveData& doc) const {
  // The party panel's "決定": the typed text read by the number-entry rule, clamped.
  for (const PartyEdit& edit : partyEdits_)
    StoreInputValue(doc, kInputInfoTable[edit.row], edit.typed.c_str());
}
