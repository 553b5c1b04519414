// The settings list: forty tick-box commands that run when the file is saved.
#pragma once

#include "framework/Controls.h"

class CLvStatus : public CListView {};
