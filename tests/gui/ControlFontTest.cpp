// The control font under the locale the suite runs in (it runs these tests under the
// Japanese, a US English and the C locale): the font can draw every text the window
// shows, and an 8-digit experience value fits its column.
#include <windows.h>
// commctrl.h needs windows.h before it.
#include <commctrl.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "support/ControlInput.h"
#include "support/MemberPanel.h"
#include "support/WideText.h"

namespace gui {
namespace {

// A text the user sees, and where.
struct ShownText {
  std::string where;
  std::string text;
};

void CollectMenu(HMENU menu, const std::string& where, std::vector<ShownText>& texts) {
  for (int i = 0; i < GetMenuItemCount(menu); ++i) {
    char text[256] = {};
    GetMenuStringA(menu, static_cast<UINT>(i), text, sizeof text, MF_BYPOSITION);
    texts.push_back({where, text});
    if (HMENU popup = GetSubMenu(menu, i)) CollectMenu(popup, where + " > " + text, texts);
  }
}

void CollectComboItems(HWND combo, const std::string& where, std::vector<ShownText>& texts) {
  const int count = static_cast<int>(SendMessageA(combo, CB_GETCOUNT, 0, 0));
  for (int i = 0; i < count; ++i) {
    std::string text(static_cast<size_t>(SendMessageA(combo, CB_GETLBTEXTLEN, i, 0)) + 1, '\0');
    SendMessageA(combo, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text.data()));
    text.resize(text.find('\0'));
    texts.push_back({where + " item " + std::to_string(i), text});
  }
}

void CollectListView(HWND list, const std::string& where, std::vector<ShownText>& texts) {
  HWND header = reinterpret_cast<HWND>(SendMessageA(list, LVM_GETHEADER, 0, 0));
  const int columns = static_cast<int>(SendMessageA(header, HDM_GETITEMCOUNT, 0, 0));
  for (int column = 0; column < columns; ++column)
    if (const auto info = ColumnOf(list, column)) texts.push_back({where + " header", info->header});
  const int rows = static_cast<int>(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0));
  for (int row = 0; row < rows; ++row)
    for (int column = 0; column < columns; ++column)
      texts.push_back({where + " row " + std::to_string(row), CellText(list, row, column)});
}

class ControlFont : public MemberPanelTest {
 protected:
  void OpenOneMember() {
    auto bytes = SaveImage(0, 65536, 3);
    PutMember(bytes, 0, "Hero", false);
    KeepMemberInRange(bytes, 0);
    EndMembers(bytes, 1);
    StoreAreaChecksum(bytes, 0);
    OpenMembers(bytes, 1);
    SelectMember(0);
  }

  // Every interface text: the menus, the captions of labels, buttons and group boxes, the
  // rows and headers of the lists, the items of every drop-down list and each unit the
  // party-value panel shows. Member names and typed values are the save's, not ours.
  std::vector<ShownText> InterfaceTexts() {
    std::vector<ShownText> texts;
    CollectMenu(GetMenu(Main()), "menu", texts);
    for (int id = controlid::kMemberGroup; id <= controlid::kPartyValueDecide; ++id) {
      if (id == controlid::kMemberList || id == controlid::kName) continue;
      HWND control = Control(id);
      const std::string where = "control " + std::to_string(id);
      const std::string kind = ClassOf(control);
      auto is = [&kind](const char* name) { return lstrcmpiA(kind.c_str(), name) == 0; };
      if (is("Button") || is("Static")) texts.push_back({where, WindowText(control)});
      if (is("ComboBox")) CollectComboItems(control, where, texts);
      if (is("ListBox"))
        for (const std::string& row : ListBoxItems(control)) texts.push_back({where + " row", row});
      if (is("SysListView32")) CollectListView(control, where, texts);
    }
    const int values = static_cast<int>(SendMessageA(Control(controlid::kPartyValueList), LB_GETCOUNT, 0, 0));
    for (int i = 0; i < values; ++i) {
      SelectListItem(controlid::kPartyValueList, i);
      texts.push_back(
          {"party value unit " + std::to_string(i), WindowText(Control(controlid::kPartyValueUnit))});
    }
    return texts;
  }
};

TEST_F(ControlFont, HasAGlyphForEveryCharacterOfEveryInterfaceText) {
  OpenOneMember();
  const std::vector<ShownText> texts = InterfaceTexts();
  // The kinds of text there are: a menu item, a label, a list row, a drop-down item.
  ASSERT_GT(texts.size(), 1000u);

  HDC dc = GetDC(nullptr);
  HGDIOBJ previous = SelectObject(dc, App().ControlFont());
  char face[LF_FACESIZE] = {};
  GetTextFaceA(dc, sizeof face, face);
  std::string missing;
  for (const ShownText& shown : texts) {
    const std::wstring wide = Utf16(shown.text);
    ASSERT_FALSE(wide.empty() && !shown.text.empty()) << shown.where << " is not UTF-8";
    std::vector<WORD> glyphs(wide.size());
    ASSERT_NE(
        GetGlyphIndicesW(dc, wide.c_str(), int(wide.size()), glyphs.data(), GGI_MARK_NONEXISTING_GLYPHS),
        GDI_ERROR);
    for (size_t i = 0; i < wide.size(); ++i) {
      if (wide[i] < 0x20) continue;
      if (glyphs[i] != 0xFFFF) continue;
      char code[16];
      std::snprintf(code, sizeof code, "U+%04X", unsigned(wide[i]));
      missing += std::string("\n  ") + code + " in " + shown.where + ": \"" + shown.text + "\"";
    }
  }
  SelectObject(dc, previous);
  ReleaseDC(nullptr, dc);
  EXPECT_TRUE(missing.empty()) << "face \"" << face << "\" lacks" << missing;
}

TEST_F(ControlFont, EightDigitExperienceFitsTheValueColumn) {
  OpenOneMember();
  Click(controlid::kStrongest);
  HWND list = Control(controlid::kStatusList);
  ASSERT_EQ(CellText(list, ExperienceRow(0)), "99999999");
  // The width the list view itself asks for to show every value of the column uncut.
  ASSERT_TRUE(SendMessageA(list, LVM_SETCOLUMNWIDTH, 0, MAKELPARAM(LVSCW_AUTOSIZE, 0)));
  const int needed = static_cast<int>(SendMessageA(list, LVM_GETCOLUMNWIDTH, 0, 0));
  SendMessageA(list, LVM_SETCOLUMNWIDTH, 0, MAKELPARAM(70, 0));
  EXPECT_LE(needed, 70);
  EXPECT_GT(needed, 8 * 3);
}

}  // namespace
}  // namespace gui
