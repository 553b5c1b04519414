/*
 * Reads the member list through list box messages and stored values from the document's bytes.
 */
#include "support/MemberPanel.h"

#include <gtest/gtest.h>

namespace gui {

void MemberPanelTest::OpenMembers(const std::vector<unsigned char>& bytes, int members, unsigned area,
                                  const std::string& name) {
  Open(WriteSave(name, bytes), area);
  // A failed ASSERT leaves only this function; the calling test runs on.
  ASSERT_TRUE(App().Document().IsLoaded());
  ASSERT_EQ(SendMessageA(Control(controlid::kMemberList), LB_GETCOUNT, 0, 0), members);
}

int MemberPanelTest::SelectedMember() const {
  return static_cast<int>(SendMessageA(Control(controlid::kMemberList), LB_GETCURSEL, 0, 0));
}

uint32_t MemberPanelTest::MemberValue(uint32_t k, uint32_t offset, int width) const {
  // Member 1's byte at offset 2 is read at 708 + 2 = 710.
  return ReadLe(DocumentBytes(), MemberPosition(0, 0, k) + offset, width);
}

}  // namespace gui
