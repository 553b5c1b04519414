#include "character/LbChar.h"

#include <memory>

#include "savedata/SaveMap.h"

namespace member = savemap::member;

void CLbChar::Refresh(CSaveData& doc) {
  ClearEntries();
  for (uint32_t k = 0; k < savemap::kMemberCount; ++k) {
    const uint32_t base = savemap::MemberBase(k);
    const std::string name = doc.ReadName(base);
    // The game fills the records from the front, so an empty name ends the party.
    if (name.empty()) break;
    const int32_t female = (doc.ReadByte(base + member::kSkinEyes) & 1) != 0 ? 1 : 0;
    AppendEntry(name.c_str(), std::make_unique<CStatus>(base, female));
  }
}

void CLbChar::CommitSelected() {
  const int index = GetCurSel();
  CInfo* entry = SelectedEntry();
  CLbMgrBase::CommitSelected();
  if (entry == nullptr) return;
  // An item's text cannot be changed in place: delete and re-insert it at the same index,
  // which keeps item i standing for entry i.
  const std::string name = Document().ReadName(MemberOf(*entry).memberBase);
  DeleteString(index);
  InsertString(index, name.c_str());
  // Leave nothing selected, so the buttons that need a member wait for a new choice.
  SetCurSel(-1);
}
