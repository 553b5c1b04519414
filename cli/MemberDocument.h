// One member as the character panel shows it, for people ("member") and for scripts
// ("member --json", "export"), and read back from that JSON ("import").
#pragma once

#include <string>

#include "character/MemberModel.h"

class CSaveData;

// shown is ReadMember of the entry; the stored bytes behind choices the panel cannot show
// ("そうびなし" for an unknown id, "不明" for an unknown type) are reported beside them.
std::string MemberText(const CSaveData& doc, const CStatus& entry, const CMemberValues& shown);
std::string MemberJson(const CSaveData& doc, const CStatus& entry, const CMemberValues& shown);

// The values of a member JSON document, as the panel would show them after "貼付": both
// check boxes clear. Throws CCliError naming what is missing or not understood; source
// names the document in messages.
CMemberValues MemberFromJson(const std::string& text, const std::string& source);
