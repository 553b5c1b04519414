// How the catalogue takes and shows one member value: the character panel's editors,
// named. Used by the catalogue only; front ends go through fields/Catalogue.h.
#pragma once

#include <string>

#include "character/MemberModel.h"
#include "fields/Catalogue.h"

namespace fields {

// The row of a key (old spellings included). Throws CFieldError naming fullName for an
// unknown field, or for a known field whose part after the dot names nothing.
const CMemberField& ResolveMemberField(const std::string& key, const std::string& fullName);

// Changes the shown values as the field's editor changes on screen; throws CFieldError
// (and changes nothing) for a value the editor does not take.
void EditMemberField(CMemberValues& shown, const CMemberField& field, const std::string& typed,
                     const std::string& fullName);

// What the editor of row `index` of MemberFields() shows for the member, with a choice's
// number the bits its field stores.
CValueReading ReadMemberField(const CMemberValues& shown, const CSaveData& doc, const CStatus& entry,
                              size_t index);

}  // namespace fields
