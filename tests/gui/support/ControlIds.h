// The program's control identifiers under the names the tests use. The layout test holds
// each name against the control's class, so a wrong number there fails here.
#pragma once

#include "app/ControlIds.h"

namespace gui {
namespace ids = ::controlid;
}  // namespace gui
