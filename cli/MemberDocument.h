// One member as the character panel shows it, for people ("member"); for scripts ("member
// --json", "export") and read back ("import") it is the member file of MemberFile.h.
#pragma once

#include <string>

#include "character/MemberModel.h"

class CSaveData;

// shown is ReadMember of the entry; the stored bytes behind choices the panel cannot show
// ("そうびなし" for an unknown id, "不明" for an unknown type) are reported beside them.
std::string MemberText(const CSaveData& doc, const CStatus& entry, const CMemberValues& shown);
