// The member's numbers, edited in place, and the two check boxes that write the unlisted
// block.
#pragma once

#include "framework/Controls.h"

class CLvStatusBase : public CListView {};
class CLvCharStatus : public CLvStatusBase {};

class CChStatusMax : public CCheckBox {
 public:
  using CCheckBox::CCheckBox;
};

class CChStatusMin : public CCheckBox {
 public:
  using CCheckBox::CCheckBox;
};
