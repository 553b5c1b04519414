// The selected member's learned-skill flags, one tick box per flag.
#pragma once

#include "framework/Controls.h"

class CLvSkill : public CListView {};
