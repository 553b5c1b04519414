// "set"'s assignments (FIELD=VALUE): each is checked against the table of fields before
// anything is written, so that one unknown field, member or value writes nothing at all.
// Values are then stored as the window stores typed text: the number-entry rule and the
// field's limits.
#pragma once

#include <string>
#include <vector>

class CSaveData;

class CEditPlan {
 public:
  // Checks one assignment against the document (members are looked up in it); throws
  // CCliError naming the field, member or value that is unknown.
  void Add(const std::string& assignment, const CSaveData& doc);
  // Stores every assignment, in the order given.
  void ApplyTo(CSaveData& doc) const;

 private:
  struct PartyEdit {
    size_t row;         // of the party-value table
    std::string typed;  // the value as typed
  };
  std::vector<PartyEdit> partyEdits_;
};
