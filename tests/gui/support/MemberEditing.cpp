/*
 * Opens saves of party members, edits them through the window's controls and reads back both the
 * controls and the document. KeepMemberInRange prepares a pseudo-random image before it is written
 * and opened; OpenImage then loads it and checks the member count. The picking and typing methods
 * act on the live window afterwards, and DocumentBytes shows what the edits did to the data.
 */
#include "support/MemberEditing.h"

#include <windows.h>
// commctrl.h needs windows.h before it.
#include <commctrl.h>
#include <gtest/gtest.h>

#include "support/MemberFixture.h"

namespace gui {

std::vector<std::string> ListBoxItems(HWND list) {
  std::vector<std::string> items;
  // If the handle is no list box the count is 0 or less, and the result is an empty list.
  const LRESULT count = SendMessageA(list, LB_GETCOUNT, 0, 0);
  for (LRESULT i = 0; i < count; ++i) {
    std::vector<char> text(static_cast<size_t>(SendMessageA(list, LB_GETTEXTLEN, i, 0)) + 1, 0);
    SendMessageA(list, LB_GETTEXT, i, reinterpret_cast<LPARAM>(text.data()));
    items.emplace_back(text.data());
  }
  return items;
}

std::string ComboText(HWND combo) {
  const LRESULT index = SendMessageA(combo, CB_GETCURSEL, 0, 0);
  // With no selection there is no index to ask a length for, so the empty string is returned
  // early.
  if (index == CB_ERR) return std::string();
  std::vector<char> text(static_cast<size_t>(SendMessageA(combo, CB_GETLBTEXTLEN, index, 0)) + 1, 0);
  SendMessageA(combo, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(text.data()));
  return text.data();
}

std::string EditText(HWND edit) {
  std::vector<char> text(static_cast<size_t>(GetWindowTextLengthA(edit)) + 1, 0);
  GetWindowTextA(edit, text.data(), static_cast<int>(text.size()));
  return text.data();
}

std::string CellText(HWND listView, int item, int column) {
  char text[260] = {};
  LVITEMA cell{};
  // Only the sub-item goes in the structure; the item is the message's wParam.
  cell.iSubItem = column;
  cell.pszText = text;
  cell.cchTextMax = sizeof text;
  SendMessageA(listView, LVM_GETITEMTEXTA, item, reinterpret_cast<LPARAM>(&cell));
  return text;
}

bool EditCell(HWND listView, int item, const std::string& text, EditEnd end) {
  // The row is scrolled into view first, so that the edit box opens on a visible label.
  SendMessageA(listView, LVM_ENSUREVISIBLE, item, FALSE);
  HWND edit = reinterpret_cast<HWND>(SendMessageA(listView, LVM_EDITLABELA, item, 0));
  if (edit == nullptr) return false;
  SetWindowTextA(edit, text.c_str());
  // The key as the keyboard delivers it to the focused edit box.
  const WPARAM key = end == EditEnd::Enter ? VK_RETURN : VK_ESCAPE;
  SendMessageA(edit, WM_KEYDOWN, key, 1);
  if (IsWindow(edit)) SendMessageA(edit, WM_CHAR, key, 1);
  if (IsWindow(edit)) SendMessageA(edit, WM_KEYUP, key, 0xC0000001);
  // Lets messages queued by the end of the edit be handled before the result is judged.
  PumpMessages();
  return SendMessageA(listView, LVM_GETEDITCONTROL, 0, 0) == 0;
}

// Changes the record in place and leaves the area checksum alone, so a caller that needs a valid
// one has to store it again afterwards. The image must be large enough to hold record k, as the
// indexing is unchecked.
void KeepMemberInRange(std::vector<unsigned char>& bytes, uint32_t k, uint32_t header, uint32_t areaBase) {
  using namespace identity;
  const size_t base = MemberPosition(header, areaBase, k);
  // Levels land in 1 to 99: 0 becomes 1, 99 becomes 1 and 255 becomes 58. Experience is four bytes
  // with the highest last, and masking that one to 0x03 caps the value at 67108863.
  for (int job = 0; job < 13; ++job) {
    bytes[base + kLevel + job] = static_cast<unsigned char>(1 + bytes[base + kLevel + job] % 99);
    // Below 99999999: the top byte at most 0x05.
    bytes[base + kExperience + 4 * job + 3] &= 0x03;
  }
  // The remainder gives 0 to 100, so 100 stays as it is, 101 becomes 0 and 255 becomes 53.
  for (int line = 0; line < 26; ++line)
    bytes[base + kSkillLine + line] = static_cast<unsigned char>(bytes[base + kSkillLine + line] % 101);
  // The eight equipment slots, 352 to 371 without the face and hair style at 356 to 359.
  for (size_t offset : {352u, 354u, 360u, 362u, 364u, 366u, 368u, 370u}) {
    // Both bytes are set, so each two-byte slot reads as 0xFFFF.
    bytes[base + offset] = 0xFF;
    bytes[base + offset + 1] = 0xFF;
  }
}

void MemberTest::OpenImage(const std::vector<unsigned char>& bytes, int members, unsigned area,
                           const std::string& name) {
  // The area is passed on as the menu command, so the member count below is that of the area just
  // opened.
  Open(WriteSave(name, bytes), area);
  ASSERT_TRUE(App().Document().IsLoaded());
  ASSERT_EQ(SendMessageA(Control(identity::kMemberList), LB_GETCOUNT, 0, 0), members);
}

void MemberTest::PickCombo(int id, const std::string& text) const {
  HWND combo = Control(id);
  const LRESULT index = SendMessageA(combo, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                     reinterpret_cast<LPARAM>(text.c_str()));
  ASSERT_NE(index, CB_ERR) << "no item \"" << text << "\"";
  SendMessageA(combo, CB_SETCURSEL, index, 0);
  // The notification goes to the main window, the parent of the controls that Control finds,
  // because setting the selection by message sends none.
  SendMessageA(Main(), WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(combo));
}

void MemberTest::TypeName(const std::string& text) const {
  // A single-line edit box sends its parent EN_CHANGE when its text is set, so no notification is
  // added here.
  SetWindowTextA(Control(identity::kName), text.c_str());
}

// Returns a copy, so bytes taken before an edit can be compared with those taken after it.
std::vector<unsigned char> MemberTest::DocumentBytes() {
  const CSaveData& doc = App().Document();
  return std::vector<unsigned char>(doc.Bytes(), doc.Bytes() + doc.FileSize());
}

// Gives -1 (LB_ERR) when no member is selected.
int MemberTest::SelectedMember() const {
  return static_cast<int>(SendMessageA(Control(identity::kMemberList), LB_GETCURSEL, 0, 0));
}

}  // namespace gui
