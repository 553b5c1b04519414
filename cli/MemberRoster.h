// The party members of the open area by the numbers the command line gives them: from 1,
// top first, as the member list shows them.
#pragma once

#include "character/MemberModel.h"

// The listed member of that number; an error naming the number when there is none.
CListedMember MemberNumbered(const CSaveData& doc, int number);
