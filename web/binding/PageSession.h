// The page's one session, shared by the binding's parts: the document and its history, what
// the character panel shows, the save worked out for the list of changes and the download, and
// a file compared with the document.
#pragma once

#include "ComparedFile.h"
#include "EditHistory.h"
#include "SavePlan.h"
#include "ShownMember.h"

struct CPageSession {
  CEditHistory history;
  CShownMember shown{history};
  CSavePlan plan{history};
  CComparedFile compared;
};

CPageSession& PageSession();
