// The page's one edit session, shared by the binding's parts.
#pragma once

#include "EditSession.h"

CEditSession& PageSession();
