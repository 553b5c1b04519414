// "set"'s assignments (NAME=VALUE): each is checked against the catalogue before anything
// is written, so that one unknown name, member or value writes nothing at all. Values are
// taken as the window takes typed values.
#pragma once

#include <string>

#include "fields/Catalogue.h"

class CSaveData;

class CEditPlan {
 public:
  explicit CEditPlan(const CSaveData& doc) : session_(doc) {}
  // Checks one assignment and notes the change; throws naming what is unknown.
  void Add(const std::string& assignment);
  // Stores every change as the window's "決定" buttons and its save store them.
  void ApplyTo(CSaveData& doc) { session_.Apply(doc); }

 private:
  fields::CEditSession session_;
};
