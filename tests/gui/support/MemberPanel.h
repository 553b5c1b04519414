// A main window with a save of party members open, and the member panel driven as a
// person drives it: open, select a member, decide, and read back what was stored.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/ControlIds.h"
#include "support/AppFixture.h"
#include "support/ControlInput.h"
#include "support/MemberFixture.h"

namespace gui {

// Rows of the status list: the free skill points, a level and an experience row per job,
// then a row per skill line.
constexpr int LevelRow(int job) { return 2 * job + 1; }
constexpr int ExperienceRow(int job) { return 2 * job + 2; }
constexpr int SkillLineRow(int line) { return 27 + line; }

class MemberPanelTest : public AppTest {
 protected:
  // Writes the image, opens it into the area (5000 save data, 5005 suspend data) and
  // checks that the member list shows `members` names.
  void OpenMembers(const std::vector<unsigned char>& bytes, int members, unsigned area = 5000,
                   const std::string& name = "m.SAV");
  // Selects member k in the member list as a click does, so every editor shows it.
  void SelectMember(int k) const { SelectListItem(controlid::kMemberList, k); }
  // The member list's selection, or -1.
  int SelectedMember() const;
  // "決定" of the member panel.
  void Decide() const { Click(controlid::kMemberDecide); }
  // Member k's field in the document as it is now, for a file without header opened into
  // the save data area.
  uint32_t MemberValue(uint32_t k, uint32_t offset, int width = 1) const;
};

}  // namespace gui
