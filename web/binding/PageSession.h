// The page's one edit session, shared by the binding's parts.
#pragma once

#include "EditHistory.h"

CEditHistory& PageSession();
