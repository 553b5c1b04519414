// The main window's children as the user gets them: every control's class, text, place,
// styles and font, the managers each one belongs to, and a layout that stays put when
// the window changes size.
#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "app/ControlIds.h"
#include "bulk/LvStatus.h"
#include "character/AppearanceEditors.h"
#include "character/EquipmentSelectors.h"
#include "character/IdentityEditors.h"
#include "character/LbChar.h"
#include "character/LvSkill.h"
#include "character/StatusPanel.h"
#include "framework/RecordButtons.h"
#include "party/PartyPanel.h"
#include "support/AppFixture.h"
#include "support/ControlInput.h"

namespace gui {
namespace {

// What a control of one wrapper kind must be created with. The control itself may later
// drop `selfManaged` bits from its live style: list boxes, list views and combo boxes
// hide an unneeded scroll bar (clearing WS_VSCROLL), and an edit box draws its border
// itself (clearing WS_BORDER).
struct Kind {
  const char* className;
  DWORD style;     // bits that must be set
  DWORD typeMask;  // the control's type field ...
  DWORD type;      // ... and the value it must hold
  DWORD absent;    // bits that must not be set
  DWORD exStyle;   // extended bits that must be set
  DWORD selfManaged;
};

constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
// clang-format off
const Kind kLabel{"STATIC", kChild, SS_TYPEMASK, SS_LEFT, 0, 0, 0};
const Kind kGroupBox{"BUTTON", kChild, BS_TYPEMASK, BS_GROUPBOX, 0, 0, 0};
const Kind kButton{"BUTTON", kChild, BS_TYPEMASK, BS_PUSHBUTTON, 0, 0, 0};
const Kind kCheckBox{"BUTTON", kChild, BS_TYPEMASK, BS_AUTOCHECKBOX, 0, 0, 0};
const Kind kEdit{"EDIT", kChild | WS_BORDER, 0, 0, ES_MULTILINE, 0, WS_BORDER};
const Kind kCombo{"COMBOBOX", kChild | WS_VSCROLL, 0x3, CBS_DROPDOWNLIST, CBS_SORT, 0, WS_VSCROLL};
const Kind kList{"LISTBOX", kChild | WS_VSCROLL | WS_BORDER | LBS_NOTIFY, 0, 0,
                 LBS_SORT | LBS_MULTIPLESEL | LBS_EXTENDEDSEL, WS_EX_CLIENTEDGE, WS_VSCROLL};
const Kind kListView{"SysListView32", kChild | WS_VSCROLL, LVS_TYPEMASK, LVS_REPORT, 0, WS_EX_CLIENTEDGE, WS_VSCROLL};
// clang-format on

template <typename T>
bool Is(CCompBase* component) {
  return dynamic_cast<T*>(component) != nullptr;
}

struct ControlRow {
  int id;
  bool (*isClass)(CCompBase*);
  const Kind* kind;
  const char* text;  // nullptr: created without text
  CPlacement at;
  DWORD extraStyle;  // what the editor class adds to its wrapper's style
};

const ControlRow kControls[] = {
    {controlid::kMemberGroup, Is<CGroupBox>, &kGroupBox, "人物", {0, 0, 130, 510}, 0},
    {controlid::kMemberList, Is<CLbChar>, &kList, nullptr, {5, 20, 120, 490}, 0},
    {controlid::kPaste, Is<CBtnPaste>, &kButton, "貼付", {260, 426, 124, 23}, 0},
    {controlid::kCopy, Is<CBtnCopy>, &kButton, "コピー", {135, 426, 124, 23}, 0},
    {controlid::kWeakest, Is<CBtnMin>, &kButton, "最弱", {135, 450, 124, 23}, 0},
    {controlid::kStrongest, Is<CBtnMax>, &kButton, "最強", {260, 450, 124, 23}, 0},
    {controlid::kMemberDecide, Is<CBtnDecision>, &kButton, "決定", {135, 475, 250, 35}, 0},
    {controlid::kName, Is<CEbName>, &kEdit, nullptr, {135, 0, 250, 25}, 0},
    {controlid::kJob, Is<CCbJob>, &kCombo, nullptr, {135, 25, 250, 200}, 0},
    {controlid::kSex, Is<CCbSex>, &kCombo, nullptr, {135, 50, 250, 200}, 0},
    {controlid::kBlockLabel, Is<CLabel>, &kLabel, "↓以外", {135, 80, 250, 25}, 0},
    {controlid::kBlockStrongest, Is<CChStatusMax>, &kCheckBox, "最強", {200, 77, 80, 23}, 0},
    {controlid::kBlockNormal, Is<CChStatusMin>, &kCheckBox, "通常", {280, 77, 80, 23}, 0},
    {controlid::kStatusList,
     Is<CLvCharStatus>,
     &kListView,
     nullptr,
     {135, 100, 250, 150},
     LVS_EDITLABELS | LVS_OWNERDATA},
    {controlid::kSkillList, Is<CLvSkill>, &kListView, nullptr, {135, 255, 250, 170}, LVS_OWNERDATA},
    {controlid::kEquipmentGroup, Is<CGroupBox>, &kGroupBox, "装備", {390, 0, 200, 225}, 0},
    {controlid::kWeapon, Is<CCbEquipmentWeapon>, &kCombo, nullptr, {395, 20, 190, 300}, 0},
    {controlid::kShield, Is<CCbEquipmentShield>, &kCombo, nullptr, {395, 45, 190, 300}, 0},
    {controlid::kHead, Is<CCbEquipmentHead>, &kCombo, nullptr, {395, 70, 190, 300}, 0},
    {controlid::kClothes, Is<CCbEquipmentClothes>, &kCombo, nullptr, {395, 95, 190, 300}, 0},
    {controlid::kHand, Is<CCbEquipmentHand>, &kCombo, nullptr, {395, 120, 190, 300}, 0},
    {controlid::kPants, Is<CCbEquipmentPants>, &kCombo, nullptr, {395, 145, 190, 300}, 0},
    {controlid::kShoes, Is<CCbEquipmentShoes>, &kCombo, nullptr, {395, 170, 190, 300}, 0},
    {controlid::kAccessory, Is<CCbEquipmentAccesories>, &kCombo, nullptr, {395, 195, 190, 300}, 0},
    {controlid::kAppearanceGroup, Is<CGroupBox>, &kGroupBox, "见た目", {390, 225, 200, 205}, 0},
    {controlid::kBodyWidthLabel, Is<CLabel>, &kLabel, "たいけい[横]", {395, 250, 100, 25}, 0},
    {controlid::kBodyHeightLabel, Is<CLabel>, &kLabel, "たいけい[纵]", {395, 275, 100, 25}, 0},
    {controlid::kHairStyleLabel, Is<CLabel>, &kLabel, "かみがた", {395, 300, 100, 25}, 0},
    {controlid::kHairColourLabel, Is<CLabel>, &kLabel, "かみのいろ", {395, 325, 100, 25}, 0},
    {controlid::kFaceLabel, Is<CLabel>, &kLabel, "かお", {395, 350, 100, 25}, 0},
    {controlid::kSkinLabel, Is<CLabel>, &kLabel, "はだのいろ", {395, 375, 100, 25}, 0},
    {controlid::kEyeLabel, Is<CLabel>, &kLabel, "めのいろ", {395, 400, 100, 25}, 0},
    {controlid::kBodyWidth, Is<CEbHumanBodyWidth>, &kEdit, nullptr, {485, 245, 100, 25}, ES_NUMBER},
    {controlid::kBodyHeight, Is<CEbHumanBodyHeight>, &kEdit, nullptr, {485, 270, 100, 25}, ES_NUMBER},
    {controlid::kHairStyle, Is<CCbHumanTypeHearStyle>, &kCombo, nullptr, {485, 295, 100, 200}, 0},
    {controlid::kHairColour, Is<CCbHumanTypeHearColor>, &kCombo, nullptr, {485, 320, 100, 200}, 0},
    {controlid::kFace, Is<CCbHumanTypeFace>, &kCombo, nullptr, {485, 345, 100, 200}, 0},
    {controlid::kSkin, Is<CCbHumanTypeSkin>, &kCombo, nullptr, {485, 370, 100, 200}, 0},
    {controlid::kEye, Is<CCbHumanTypeEye>, &kCombo, nullptr, {485, 395, 100, 200}, 0},
    {controlid::kSettingsList, Is<CLvStatus>, &kListView, nullptr, {595, 0, 140, 310}, 0},
    {controlid::kPartyValueList, Is<CLbInputStatus>, &kList, nullptr, {595, 310, 140, 150}, 0},
    {controlid::kPartyValueBox, Is<CEbInputStatus>, &kEdit, nullptr, {595, 460, 90, 25}, 0},
    {controlid::kPartyValueUnit, Is<CLabelInputStatus>, &kLabel, nullptr, {685, 460, 50, 25}, 0},
    {controlid::kPartyValueDecide, Is<CBtnDecision>, &kButton, "決定", {595, 485, 140, 25}, 0},
};

// One CreateWindowEx call as the window manager saw it, before the control could change
// anything: the class, text, place and styles the program asked for.
struct Creation {
  HWND window;
  HWND parent;
  std::string className;
  bool hasText;
  std::string text;
  CPlacement at;
  DWORD style;
  DWORD exStyle;
  UINT_PTR menu;
};

std::vector<Creation>* recording = nullptr;

LRESULT CALLBACK RecordCreation(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HCBT_CREATEWND && recording != nullptr) {
    const CREATESTRUCTA* cs = reinterpret_cast<CBT_CREATEWNDA*>(lParam)->lpcs;
    Creation c{reinterpret_cast<HWND>(wParam), cs->hwndParent, "", cs->lpszName != nullptr, "", {}, 0, 0, 0};
    if (HIWORD(reinterpret_cast<UINT_PTR>(cs->lpszClass)) != 0) c.className = cs->lpszClass;
    // With the common-controls manifest the hook sees the versioned name ("6.0...!EDIT").
    const size_t bang = c.className.find('!');
    if (bang != std::string::npos) c.className.erase(0, bang + 1);
    if (cs->lpszName != nullptr) c.text = cs->lpszName;
    c.at = {cs->x, cs->y, cs->cx, cs->cy};
    c.style = static_cast<DWORD>(cs->style);
    c.exStyle = cs->dwExStyle;
    c.menu = reinterpret_cast<UINT_PTR>(cs->hMenu);
    recording->push_back(c);
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

std::string Upper(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return text;
}

RECT ClientRect(HWND control, HWND parent) {
  RECT r;
  GetWindowRect(control, &r);
  MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&r), 2);
  return r;
}

class Layout : public AppTest {
 protected:
  void SetUp() override {
    recording = &created_;
    hook_ = SetWindowsHookExA(WH_CBT, RecordCreation, nullptr, GetCurrentThreadId());
    ASSERT_NE(hook_, nullptr);
    AppTest::SetUp();
    UnhookWindowsHookEx(hook_);
    recording = nullptr;
    for (const Creation& c : created_)
      if (c.parent == Main()) children_.push_back(c);
  }

  std::vector<Creation> created_;
  std::vector<Creation> children_;  // the main window's own children, in creation order

 private:
  HHOOK hook_ = nullptr;
};

void ExpectStyle(const char* what, DWORD style, const Kind& kind, DWORD extra, DWORD ignored) {
  const DWORD required = (kind.style | extra) & ~ignored;
  EXPECT_EQ(style & required, required) << what << std::hex << " style " << style;
  EXPECT_EQ(style & kind.typeMask, kind.type) << what << std::hex << " style " << style;
  EXPECT_EQ(style & kind.absent, 0u) << what << std::hex << " style " << style;
}

TEST_F(Layout, EveryControlIsCreatedInOrderWithItsClassTextPlaceStylesAndFont) {
  ASSERT_EQ(children_.size(), std::size(kControls));
  for (size_t i = 0; i < std::size(kControls); ++i) {
    const ControlRow& row = kControls[i];
    const Kind& kind = *row.kind;
    const Creation& made = children_[i];
    SCOPED_TRACE(testing::Message() << "control " << row.id);
    HWND control = made.window;

    // What the program asked for.
    EXPECT_EQ(made.menu, UINT_PTR(row.id));
    EXPECT_EQ(Upper(made.className), Upper(kind.className));
    EXPECT_EQ(made.hasText, row.text != nullptr);
    if (row.text != nullptr) {
      EXPECT_EQ(made.text, row.text);
    }
    EXPECT_EQ(made.at.x, row.at.x);
    EXPECT_EQ(made.at.y, row.at.y);
    EXPECT_EQ(made.at.width, row.at.width);
    EXPECT_EQ(made.at.height, row.at.height);
    ExpectStyle("created", made.style, kind, row.extraStyle, 0);
    EXPECT_EQ(made.exStyle & kind.exStyle, kind.exStyle);

    // What the user gets.
    CCompBase* component = App().Components().FindById(static_cast<uint16_t>(row.id));
    ASSERT_NE(component, nullptr);
    EXPECT_TRUE(row.isClass(component));
    EXPECT_EQ(component->Handle(), control);
    EXPECT_EQ(GetDlgCtrlID(control), row.id);
    EXPECT_EQ(Upper(ClassOf(control)), Upper(kind.className));
    // A drop-down list's window text is its selected item, which its editor may set.
    if (&kind != &kCombo) {
      EXPECT_EQ(WindowText(control), row.text ? row.text : "");
    }
    ExpectStyle("live", static_cast<DWORD>(GetWindowLongA(control, GWL_STYLE)), kind, row.extraStyle,
                kind.selfManaged);
    EXPECT_EQ(static_cast<DWORD>(GetWindowLongA(control, GWL_EXSTYLE)) & kind.exStyle, kind.exStyle);

    const RECT r = ClientRect(control, Main());
    EXPECT_EQ(r.left, row.at.x);
    EXPECT_EQ(r.top, row.at.y);
    EXPECT_EQ(r.right - r.left, row.at.width);
    const LONG height = r.bottom - r.top;
    if (&kind == &kCombo) {
      // Closed, a drop-down list is as high as its font needs; the given height is the
      // opened list's, checked above on the creation.
      EXPECT_LT(height, row.at.height);
      EXPECT_GT(height, 8);
    } else if (&kind == &kList) {
      // Without LBS_NOINTEGRALHEIGHT a list box cuts its height to whole items.
      const LONG item = static_cast<LONG>(SendMessageA(control, LB_GETITEMHEIGHT, 0, 0));
      EXPECT_LE(height, row.at.height);
      EXPECT_LT(row.at.height - height, item);
    } else {
      EXPECT_EQ(height, row.at.height);
    }

    HFONT font = reinterpret_cast<HFONT>(SendMessageA(control, WM_GETFONT, 0, 0));
    EXPECT_EQ(font, App().ControlFont());
    LOGFONTA description{};
    ASSERT_EQ(GetObjectA(font, sizeof description, &description), int(sizeof description));
    EXPECT_EQ(description.lfHeight, 8);
  }
  EXPECT_EQ(App().NextControlId(), 5060u);
  EXPECT_EQ(App().MisnamedControls(), 0) << "a control got another identifier than the one it is named by";
}

TEST_F(Layout, ControlFontIsTheSystemFontWithHeightEight) {
  LOGFONTA system{};
  LOGFONTA control{};
  ASSERT_NE(GetObjectA(GetStockObject(SYSTEM_FONT), sizeof system, &system), 0);
  ASSERT_NE(GetObjectA(App().ControlFont(), sizeof control, &control), 0);
  EXPECT_EQ(control.lfHeight, 8);
  EXPECT_EQ(control.lfWidth, system.lfWidth);
  EXPECT_EQ(control.lfWeight, system.lfWeight);
  EXPECT_EQ(control.lfCharSet, system.lfCharSet);
  EXPECT_EQ(control.lfPitchAndFamily, system.lfPitchAndFamily);
  EXPECT_STREQ(control.lfFaceName, system.lfFaceName);
}

// Whether a window draws anything when asked to print its client area: the bitmap starts
// in a colour no control uses.
bool PrintsSomething(HWND window) {
  RECT client{};
  GetClientRect(window, &client);
  HDC screen = GetDC(window);
  HDC dc = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, client.right, client.bottom);
  ReleaseDC(window, screen);
  HGDIOBJ previous = SelectObject(dc, bitmap);
  const COLORREF unused = RGB(1, 254, 3);
  HBRUSH fill = CreateSolidBrush(unused);
  FillRect(dc, &client, fill);
  DeleteObject(fill);
  SendMessageA(window, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT | PRF_ERASEBKGND);
  bool drawn = false;
  for (int y = 0; y < client.bottom && !drawn; ++y)
    for (int x = 0; x < client.right && !drawn; ++x) drawn = GetPixel(dc, x, y) != unused;
  SelectObject(dc, previous);
  DeleteObject(bitmap);
  DeleteDC(dc);
  return drawn;
}

// The drop-down lists fill with their pop-up list's redraw paused and resume it once the
// control font has arrived; from then on each pop-up must draw again and know all its
// items in that font, or the opened list would be blank, show a scroll bar for none of
// them, or rows of another height.
TEST_F(Layout, EveryDropDownListsPopUpKnowsAllItsItems) {
  for (const ControlRow& row : kControls) {
    if (row.kind != &kCombo) continue;
    SCOPED_TRACE(testing::Message() << "control " << row.id);
    HWND combo = Control(row.id);
    const LRESULT count = SendMessageA(combo, CB_GETCOUNT, 0, 0);
    ASSERT_GT(count, 1);
    EXPECT_EQ(SendMessageA(combo, CB_GETCURSEL, 0, 0), 0);
    COMBOBOXINFO info{};
    info.cbSize = sizeof info;
    ASSERT_TRUE(GetComboBoxInfo(combo, &info));
    SCROLLINFO scroll{};
    scroll.cbSize = sizeof scroll;
    scroll.fMask = SIF_RANGE;
    ASSERT_TRUE(GetScrollInfo(info.hwndList, SB_VERT, &scroll));
    EXPECT_EQ(scroll.nMin, 0);
    EXPECT_EQ(scroll.nMax, count - 1);
    // Rows as high as the control font's text.
    HDC dc = GetDC(combo);
    HGDIOBJ previous = SelectObject(dc, App().ControlFont());
    TEXTMETRICA metrics{};
    GetTextMetricsA(dc, &metrics);
    SelectObject(dc, previous);
    ReleaseDC(combo, dc);
    const auto itemHeight = static_cast<int>(SendMessageA(info.hwndList, LB_GETITEMHEIGHT, 0, 0));
    EXPECT_EQ(itemHeight, metrics.tmHeight);
    EXPECT_TRUE(PrintsSomething(info.hwndList)) << "the pop-up list draws nothing";
  }
}

std::vector<uint32_t> MemberIds(const CCompMgrBase& manager) {
  std::vector<uint32_t> ids;
  for (size_t i = 0; i < manager.ComponentCount(); ++i) ids.push_back(manager.ComponentAt(i)->ControlId());
  return ids;
}

TEST_F(Layout, ManagersListTheirComponentsInOrder) {
  std::vector<uint32_t> everyControl;
  for (uint32_t id = 5016; id <= 5059; ++id) everyControl.push_back(id);
  EXPECT_EQ(MemberIds(App().Components()), everyControl);
  for (size_t i = 0; i < App().Components().ComponentCount(); ++i)
    EXPECT_EQ(App().Components().ComponentAt(i)->Handle(), children_.at(i).window);

  auto* members = dynamic_cast<CLbMgrBase*>(App().Components().FindById(5017));
  ASSERT_NE(members, nullptr);
  EXPECT_EQ(MemberIds(*members),
            (std::vector<uint32_t>{5023, 5024, 5025, 5026, 5027, 5028, 5029, 5030, 5032, 5033, 5034, 5035,
                                   5036, 5037, 5038, 5039, 5048, 5049, 5050, 5051, 5052, 5053, 5054}));

  auto* values = dynamic_cast<CLbMgrBase*>(App().Components().FindById(5056));
  ASSERT_NE(values, nullptr);
  EXPECT_EQ(MemberIds(*values), (std::vector<uint32_t>{5057, 5058}));
}

TEST_F(Layout, ResizingOrMaximisingMovesNoControl) {
  std::vector<RECT> before;
  for (const ControlRow& row : kControls) before.push_back(ClientRect(Control(row.id), Main()));
  auto expectUnmoved = [&](const char* after) {
    for (size_t i = 0; i < std::size(kControls); ++i) {
      const RECT r = ClientRect(Control(kControls[i].id), Main());
      EXPECT_TRUE(EqualRect(&r, &before[i])) << after << ": control " << kControls[i].id;
    }
  };

  // Smaller than the layout: the window takes the size, nothing stops it.
  SetWindowPos(Main(), nullptr, 0, 0, 300, 200, SWP_NOMOVE | SWP_NOZORDER);
  PumpMessages();
  RECT window;
  GetWindowRect(Main(), &window);
  EXPECT_EQ(window.right - window.left, 300);
  EXPECT_EQ(window.bottom - window.top, 200);
  expectUnmoved("shrinking");

  SetWindowPos(Main(), nullptr, 0, 0, 1000, 700, SWP_NOMOVE | SWP_NOZORDER);
  PumpMessages();
  expectUnmoved("growing");

  ShowWindow(Main(), SW_MAXIMIZE);
  PumpMessages();
  EXPECT_TRUE(IsZoomed(Main()));
  expectUnmoved("maximising");
}

}  // namespace
}  // namespace gui
