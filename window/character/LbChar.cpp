#include "character/LbChar.h"

#include <memory>

#include "character/MemberModel.h"

void CLbChar::Refresh(CSaveData& doc) {
  ClearEntries();
  for (const CListedMember& member : ListMembers(doc))
    AppendEntry(member.name.c_str(), std::make_unique<CStatus>(member.entry));
}

void CLbChar::CommitSelected() {
  const int index = GetCurSel();
  CInfo* entry = SelectedEntry();
  CLbMgrBase::CommitSelected();
  if (entry == nullptr) return;
  // An item's text cannot be changed in place: delete and re-insert it at the same index,
  // which keeps item i standing for entry i.
  const std::string name = ListedName(Document(), MemberOf(*entry));
  DeleteString(index);
  InsertString(index, name.c_str());
  // Leave nothing selected, so the buttons that need a member wait for a new choice.
  SetCurSel(-1);
}
