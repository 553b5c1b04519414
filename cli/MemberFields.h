// The fields of a member that "set" edits (member.N.FIELD=VALUE), one table row each, and
// how a value is taken: numbers as the panel's boxes take typed text (the number-entry
// rule, clamped to the field's limits), names and choices only when the panel offers them.
#pragma once

#include <string>

#include "character/MemberModel.h"

// Changes values as the panel's editors would change on screen; throws CCliError naming
// an unknown field or value. field is what follows "member.N."; messages name fullName.
void EditMemberField(CMemberValues& values, const std::string& field, const std::string& value,
                     const std::string& fullName);

// One line per field for --help.
std::string MemberFieldHelp();
