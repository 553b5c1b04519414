// Name, job and sex of the selected member.
#pragma once

#include "framework/Controls.h"

class CEbName : public CEditBox {};
class CCbJob : public CComboBox {};
class CCbSex : public CComboBox {};
