// How the selected member looks: body shape as numbers, hair, face, skin and eyes as types.
#pragma once

#include "framework/Controls.h"

class CEbHumanBody : public CEditBox {};
class CEbHumanBodyWidth : public CEbHumanBody {};
class CEbHumanBodyHeight : public CEbHumanBody {};

class CCbHumanType : public CComboBox {};
class CCbHumanTypeHearStyle : public CCbHumanType {};
class CCbHumanTypeHearColor : public CCbHumanType {};
class CCbHumanTypeFace : public CCbHumanType {};
class CCbHumanTypeSkin : public CCbHumanType {};
class CCbHumanTypeEye : public CCbHumanType {};
