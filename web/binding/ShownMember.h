// What the page's character panel shows, as the window's editors hold it: the values of the
// member selected, of the one pasted or of a member file read in. "決定" stores them, with the
// edits made on screen by the member form's rows, into the selected member, as the window's
// "決定" stores every editor of the panel. Standard library only, over the page's history.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "EditHistory.h"
#include "PageRecords.h"
#include "character/MemberModel.h"

// One edit of the panel: a row of MemberFields() and either the text typed into its box or, for
// a choice (and the "最強"/"通常" ticks), the row picked.
struct CFieldEdit {
  uint32_t field = 0;
  int32_t row = -1;  // the row picked; -1 for a text typed
  std::string text;
};

class CShownMember {
 public:
  explicit CShownMember(CEditHistory& history) : history_(history) {}

  // The open document's members as the list shows them, read once for each of its revisions.
  const std::vector<CListedMember>& Members();

  // Shows member index (from 0); false, and nothing shown changes, for no such member.
  bool Show(int index);
  // Shows values that belong to no member of the document (a member file).
  void ShowValues(const CMemberValues& values) { shown_ = values; }
  const CMemberValues& Values() const { return shown_; }

  // The values shown, a text per row of the member form but its actions, in its order.
  std::vector<std::string> Texts() const;

  // "決定" on member index: the values shown with the edits, stored as one step of the history.
  CStoreOutcome Decide(int index, const std::vector<CFieldEdit>& edits);

 private:
  CEditHistory& history_;
  std::vector<CListedMember> members_;
  uint64_t membersRevision_ = 0;
  CMemberValues shown_;
};
