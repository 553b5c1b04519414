/*
 * Reads and changes the character panel's controls through window messages, and loads saves of
 * party members for tests. Changes go in through the controls, while MemberValue reads the
 * document behind them, so a test can compare what was picked with what was stored.
 */
#include "support/CharacterPanel.h"

#include <gtest/gtest.h>

#include <vector>

namespace gui {

std::string ComboSelection(HWND combo) {
  const LRESULT index = SendMessageA(combo, CB_GETCURSEL, 0, 0);
  if (index == CB_ERR) return std::string();
  std::vector<char> text(static_cast<size_t>(SendMessageA(combo, CB_GETLBTEXTLEN, index, 0)) + 1, 0);
  SendMessageA(combo, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(text.data()));
  return text.data();
}

void PickComboItem(HWND combo, const std::string& text) {
  // Start index -1 searches from the first item, and the match is on the whole text, ignoring
  // case.
  const LRESULT index = SendMessageA(combo, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                     reinterpret_cast<LPARAM>(text.c_str()));
  ASSERT_NE(index, CB_ERR) << "no item \"" << text << "\"";
  SendMessageA(combo, CB_SETCURSEL, index, 0);
  // CB_SETCURSEL alone sends no notification, so without this message the parent would not learn
  // of the pick.
  SendMessageA(GetParent(combo), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(combo), CBN_SELCHANGE),
               reinterpret_cast<LPARAM>(combo));
}

void TypeText(HWND edit, const std::string& text) { SetWindowTextA(edit, text.c_str()); }

std::string WindowText(HWND window) {
  std::vector<char> text(static_cast<size_t>(GetWindowTextLengthA(window)) + 1, 0);
  GetWindowTextA(window, text.data(), static_cast<int>(text.size()));
  return text.data();
}

// A failed check returns from here but not from the calling test, which goes on unless it looks
// for the failure itself.
void MemberPanelTest::OpenMembers(const std::vector<unsigned char>& bytes, int members,
                                  const std::string& name) {
  Open(WriteSave(name, bytes));
  ASSERT_TRUE(App().Document().IsLoaded());
  ASSERT_EQ(SendMessageA(Control(panel::kMembers), LB_GETCOUNT, 0, 0), members);
}

uint32_t MemberPanelTest::MemberValue(uint32_t k, uint32_t offset, int width) {
  const CSaveData& doc = App().Document();
  const std::vector<unsigned char> bytes(doc.Bytes(), doc.Bytes() + doc.FileSize());
  // Header and area base are 0, so this fits only a save without a header, read in its first area.
  return ReadLe(bytes, MemberPosition(0, 0, k) + offset, width);
}

}  // namespace gui
