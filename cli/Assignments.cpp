/*
 * Splits each assignment at its first '=', so that a value may itself contain '=', for the
 * session.
 */
#include "Assignments.h"

#include "CliError.h"

void CEditPlan::Add(const std::string& assignment) {
  const size_t equals = assignment.find('=');
  if (equals == std::string::npos) throw CCliError("'" + assignment + "' is no assignment (FIELD=VALUE)");
  session_.Set(assignment.substr(0, equals), assignment.substr(equals + 1));
}
