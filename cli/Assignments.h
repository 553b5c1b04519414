// "set"'s assignments (FIELD=VALUE): each is checked against the tables of fields before
// anything is written, so that one unknown field, member or value writes nothing at all.
// Values are taken as the window takes typed values: the number-entry rule and the field's
// limits.
#pragma once

#include <string>
#include <vector>

#include "character/MemberModel.h"

class CSaveData;

class CEditPlan {
 public:
  // Checks one assignment against the document (members are looked up in it) and notes
  // the change; throws CCliError naming the field, member or value that is unknown.
  void Add(const std::string& assignment, const CSaveData& doc);
  // Stores every change: each party value as its panel's "決定" stores it, each member as
  // the character panel's "決定" stores what it shows after the edits.
  void ApplyTo(CSaveData& doc);

 private:
  struct PartyEdit {
    size_t row;         // of the party-value table
    std::string typed;  // the value as typed
  };
  // A member as shown in the character panel, with the edits made on screen.
  struct MemberEdit {
    int number;
    CStatus entry;
    CMemberValues values;
  };
  MemberEdit& ShownMember(int number, const CSaveData& doc);

  std::vector<PartyEdit> partyEdits_;
  std::vector<MemberEdit> memberEdits_;  // in the order first named
};
