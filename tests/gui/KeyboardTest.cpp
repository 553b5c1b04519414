// The main window from the keyboard: Tab and Shift+Tab over every control in reading
// order, the arrow keys within a group of buttons, Enter pressing the "決定" of the panel
// with the focus, and the shortcuts of the file commands, all through the program's own
// message loop.
#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ControlIds.h"
#include "support/AppFixture.h"
#include "support/ControlInput.h"
#include "support/MemberFixture.h"

namespace gui {
namespace {

namespace id = controlid;

// Serves both as the offset given to Document().ReadValue and as a plain index into the bytes of a
// written file. The two agree in the Ctrl+S test because the file opened there has an AreaBase()
// of 0.
constexpr uint32_t kMoneyOffset = 11448;

// Fixture for driving the window by key presses. Tests call OpenMembers first when they need
// records to edit; FocusAfter makes a focus check independent of where the previous one ended.
class Keyboard : public AppTest {
 protected:
  // A save with two named members, opened through the menu.
  void OpenMembers() {
    std::vector<unsigned char> bytes = SaveImage();
    PutMember(bytes, 0, "AAA", false);
    PutMember(bytes, 1, "BBB", true);
    EndMembers(bytes, 2);
    // Comes after the last change to the bytes, since a member written later would leave the
    // stored checksum out of date.
    StoreAreaChecksum(bytes, 0);
    Open(WriteSave("a.SAV", bytes));
  }
  // Reads the loaded document, not the name box, so a name that was typed but not decided does not
  // show up here.
  std::string MemberName(uint32_t k) const { return App().Document().ReadName(savemap::MemberBase(k)); }
  // Where the focus goes from a control with one key.
  int FocusAfter(int from, UINT key, unsigned modifiers = kNoModifier) {
    SetFocus(Control(from));
    PressKey(key, modifiers);
    return FocusedControl();
  }
};

TEST_F(Keyboard, TabVisitsEveryControlInReadingOrderAndShiftTabGoesBack) {
  OpenMembers();
  EXPECT_EQ(FocusedControl(), id::kMemberList) << "an open leaves the focus on the member list";
  SelectListItem(id::kMemberList, 0);
  Click(id::kCopy);  // "貼付" takes part once it is enabled
  ASSERT_TRUE(IsWindowEnabled(Control(id::kPaste)));

  // Starts with the control that has the focus after an open. This is not the creation order: the
  // paste button is created before the copy button, yet Tab has to reach the copy button first.
  const std::vector<int> ring = {
      id::kMemberList,     id::kName,           id::kJob,           id::kSex,
      id::kBlockStrongest, id::kBlockNormal,    id::kStatusList,    id::kSkillList,
      id::kWeapon,         id::kShield,         id::kHead,          id::kClothes,
      id::kHand,           id::kPants,          id::kShoes,         id::kAccessory,
      id::kBodyWidth,      id::kBodyHeight,     id::kHairStyle,     id::kHairColour,
      id::kFace,           id::kSkin,           id::kEye,           id::kCopy,
      id::kPaste,          id::kWeakest,        id::kStrongest,     id::kMemberDecide,
      id::kSettingsList,   id::kPartyValueList, id::kPartyValueBox, id::kPartyValueDecide};
  SetFocus(Control(id::kMemberList));
  // Runs one step past the last entry to cover the wrap: with 32 entries, Tab number 32 expects
  // ring[32 % 32], the member list again.
  for (size_t i = 1; i <= ring.size(); ++i) {
    PressKey(VK_TAB);
    // An assertion that stops the test, because each press starts from where the last one landed
    // and one miss would make the following positions fail too.
    ASSERT_EQ(FocusedControl(), ring[i % ring.size()]) << "Tab number " << i;
  }
  // Testing before decrementing lets the unsigned index run from 31 down to 0 without wrapping.
  // The focus is on ring[0] here, so the first Shift+Tab must wrap to ring[31] and the last one
  // returns to ring[0].
  for (size_t i = ring.size(); i-- > 0;) {
    PressKey(VK_TAB, kShift);
    ASSERT_EQ(FocusedControl(), ring[i]) << "Shift+Tab back to position " << i;
  }
}

TEST_F(Keyboard, TabPassesByADisabledPasteButton) {
  OpenMembers();
  // Nothing has been copied yet, so the button between the two controls checked below is still
  // disabled and must be skipped in both directions.
  ASSERT_FALSE(IsWindowEnabled(Control(id::kPaste)));
  EXPECT_EQ(FocusAfter(id::kCopy, VK_TAB), id::kWeakest);
  EXPECT_EQ(FocusAfter(id::kWeakest, VK_TAB, kShift), id::kCopy);
}

TEST_F(Keyboard, ArrowKeysMoveWithinTheCheckBoxesAndWithinTheRecordButtons) {
  OpenMembers();
  SelectListItem(id::kMemberList, 0);
  // Copying enables the paste button; the step from the copy button to its right expects to land
  // there.
  Click(id::kCopy);
  struct Case {
    int from;
    UINT key;
    int to;
  };
  const Case cases[] = {
      {id::kBlockStrongest, VK_RIGHT, id::kBlockNormal},
      {id::kBlockNormal, VK_DOWN, id::kBlockStrongest},  // round within the pair
      {id::kBlockStrongest, VK_UP, id::kBlockNormal},
      {id::kCopy, VK_RIGHT, id::kPaste},
      {id::kStrongest, VK_DOWN, id::kMemberDecide},
      {id::kMemberDecide, VK_DOWN, id::kCopy},  // round within the buttons
      {id::kCopy, VK_LEFT, id::kMemberDecide},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << " key " << c.key);
    EXPECT_EQ(FocusAfter(c.from, c.key), c.to);
  }
  EXPECT_EQ(SendMessageA(Control(id::kBlockStrongest), BM_GETCHECK, 0, 0), BST_UNCHECKED)
      << "moving over a check box does not tick it";
}

TEST_F(Keyboard, EnterInAnEditorOfTheCharacterPanelPressesItsDecide) {
  OpenMembers();
  const int editors[] = {id::kName,   id::kJob,       id::kBlockNormal, id::kStatusList,
                         id::kWeapon, id::kBodyWidth, id::kEye,         id::kMemberList};
  // Numbers the names K1 to K8, so a name stored in an earlier round cannot satisfy the check of a
  // later one.
  int round = 0;
  for (int editor : editors) {
    SCOPED_TRACE(testing::Message() << "focus on " << editor);
    const std::string name = "K" + std::to_string(++round);
    // Selected before typing, so that the panel is on member 1 when the name goes in and Enter has
    // that record to store to.
    SelectListItem(id::kMemberList, 1);
    TypeText(Control(id::kName), name);
    SetFocus(Control(editor));
    PressKey(VK_RETURN);
    EXPECT_EQ(MemberName(1), name);
  }
  EXPECT_EQ(MemberName(0), "AAA");
}

TEST_F(Keyboard, EnterAndEscapeInAStatusCellEndTheCellsEditOnly) {
  OpenMembers();
  SelectListItem(id::kMemberList, 1);
  // Left undecided as a marker: if either key reached the panel's button, member 1 would be
  // renamed from "BBB" to this.
  TypeText(Control(id::kName), "NOT");  // would be stored by a 決定
  HWND list = Control(id::kStatusList);
  const int levelRow = 1;  // the first job's level
  for (UINT key : {VK_RETURN, VK_ESCAPE}) {
    SCOPED_TRACE(key == VK_RETURN ? "Enter" : "Escape");
    // A list view must have the focus before LVM_EDITLABEL, or the message starts no edit and
    // returns null.
    SetFocus(list);
    HWND edit = reinterpret_cast<HWND>(SendMessageA(list, LVM_EDITLABELA, levelRow, 0));
    ASSERT_NE(edit, nullptr);
    // The key goes to the focused window, so this makes sure it will reach the cell's edit box and
    // not the list around it.
    ASSERT_EQ(GetFocus(), edit);
    SetWindowTextA(edit, "42");
    PressKey(key);
    // LVM_GETEDITCONTROL returns null when no label is being edited.
    EXPECT_EQ(SendMessageA(list, LVM_GETEDITCONTROL, 0, 0), 0) << "the cell's edit ended";
    EXPECT_EQ(CellText(list, levelRow), "42") << "the list keeps the typed value either way";
    EXPECT_EQ(MemberName(1), "BBB") << "the panel's 決定 was not pressed";
  }
}

TEST_F(Keyboard, EnterInThePartyPanelPressesItsOwnDecideOnly) {
  OpenMembers();
  SelectListItem(id::kMemberList, 0);
  TypeText(Control(id::kName), "ZZZ");  // shown, not decided
  // Picks the value that the box edits; the first entry is the one stored at kMoneyOffset.
  SelectListItem(id::kPartyValueList, 0);
  TypeText(Control(id::kPartyValueBox), "4321");
  SetFocus(Control(id::kPartyValueBox));
  PressKey(VK_RETURN);
  EXPECT_EQ(App().Document().ReadValue(kMoneyOffset, 4), 4321u);
  EXPECT_EQ(MemberName(0), "AAA") << "the character panel's 決定 was not pressed";

  // A value other than 4321, so the second read proves a new store, this time with the focus on
  // the list instead of the box.
  TypeText(Control(id::kPartyValueBox), "77");
  SetFocus(Control(id::kPartyValueList));
  PressKey(VK_RETURN);
  EXPECT_EQ(App().Document().ReadValue(kMoneyOffset, 4), 77u);

  // The settings list belongs to neither panel: Enter there stores nothing.
  const std::vector<unsigned char> before = DocumentBytes();
  // Differs from the stored 77, so an unwanted store would change the bytes compared below.
  TypeText(Control(id::kPartyValueBox), "5");
  SetFocus(Control(id::kSettingsList));
  PressKey(VK_RETURN);
  EXPECT_EQ(DocumentBytes(), before);
}

TEST_F(Keyboard, EnterOnAFocusedButtonPressesThatButton) {
  OpenMembers();
  SelectListItem(id::kMemberList, 0);
  SetFocus(Control(id::kCopy));
  PressKey(VK_RETURN);
  // The paste button is disabled until something is copied, so its state shows that Enter reached
  // the focused button.
  EXPECT_TRUE(IsWindowEnabled(Control(id::kPaste))) << "コピー was pressed";
  EXPECT_EQ(MemberName(0), "AAA");
}

TEST_F(Keyboard, CtrlOOpensTheSaveDataAndCtrlSSavesThroughTheDialogs) {
  std::vector<unsigned char> bytes = SaveImage();
  const std::string path = WriteSave("a.SAV", bytes);
  // Both answers are lined up before the key press, because the dialogs open while the press is
  // being handled. They are given in the order the dialogs appear: the file choice, then the
  // confirmation.
  responder.ChooseFile(path);
  responder.Press(IDOK);  // "読み込み"
  PressKey('O', kCtrl);
  ASSERT_TRUE(App().Document().IsLoaded());
  // Stops the test on another count, since the next checks index entries 0 and 1.
  ASSERT_EQ(responder.Seen().size(), 2u);
  EXPECT_TRUE(responder.Seen()[0].isFileDialog);
  EXPECT_EQ(responder.Seen()[1].caption, "読み込み");
  EXPECT_EQ(App().Document().AreaBase(), 0) << "the save data, not the suspend data";
  EXPECT_EQ(DocumentBytes(), bytes);
  EXPECT_EQ(FocusedControl(), id::kMemberList);

  // Changes the document after the open, so the saved file has to hold the edited value and cannot
  // pass as a mere copy of the opened one.
  SelectListItem(id::kPartyValueList, 0);
  TypeText(Control(id::kPartyValueBox), "500");
  Click(id::kPartyValueDecide);
  // With the focus in an edit box the shortcut saves; it types nothing.
  SetFocus(Control(id::kPartyValueBox));
  const std::string out = TempPath("out.SAV");
  responder.ChooseFile(out);
  PressKey('S', kCtrl);
  EXPECT_TRUE(responder.Last().isFileDialog);
  EXPECT_EQ(ReadFileBytes(out), DocumentBytes());
  EXPECT_EQ(ReadLe(ReadFileBytes(out), kMoneyOffset, 4), 500u);
  EXPECT_EQ(WindowText(Control(id::kPartyValueBox)), "500");
}

// Runs with no file open and no dialog answers prepared; a dialog opened by either letter would be
// listed in Seen().
TEST_F(Keyboard, LettersWithoutCtrlOpenNothing) {
  SetFocus(Control(id::kPartyValueBox));
  PressKey('O');
  PressKey('S');
  EXPECT_TRUE(responder.Seen().empty());
}

}  // namespace
}  // namespace gui
