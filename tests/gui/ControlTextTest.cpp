// GetControlText on real controls, and FormatUnsigned.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "framework/ControlText.h"

namespace {

// Each test gets its own top-level window as parent for real controls. It lacks WS_VISIBLE, so
// nothing appears on screen. Destroying it in TearDown also destroys any children a test left
// behind, so only loops that create several controls clean up as they go.
class ControlText : public ::testing::Test {
 protected:
  void SetUp() override {
    parent_ = CreateWindowExA(0, "STATIC", "", WS_OVERLAPPEDWINDOW, 0, 0, 300, 200, nullptr, nullptr,
                              GetModuleHandleA(nullptr), nullptr);
    // A fatal failure here makes GoogleTest skip the test body, so no test runs with a null
    // parent.
    ASSERT_NE(parent_, nullptr);
  }
  void TearDown() override { DestroyWindow(parent_); }

  // WS_CHILD needs an existing parent, so this works only after SetUp. A function that returns a
  // value cannot use ASSERT_NE, so a failed creation is recorded with the class name and the null
  // handle is still returned.
  HWND Make(const char* className, DWORD style, const char* text = nullptr) const {
    HWND control = CreateWindowExA(0, className, text, WS_CHILD | WS_VISIBLE | style, 0, 0, 200, 100, parent_,
                                   nullptr, GetModuleHandleA(nullptr), nullptr);
    EXPECT_NE(control, nullptr) << className;
    return control;
  }

  HWND parent_ = nullptr;
};

const char kJapanese[] = "ロトのつるぎ・炼金";

TEST_F(ControlText, EditBoxGivesWhatIsInItEvenWhenEmpty) {
  const std::string longText(1000, 'x');  // longer than any fixed buffer would hold
  for (const char* text : {"", kJapanese, longText.c_str()}) {
    HWND edit = Make("EDIT", WS_BORDER, text);
    const std::optional<std::string> got = GetControlText(edit);
    ASSERT_TRUE(got.has_value()) << "an edit box always gives a text";
    EXPECT_EQ(*got, text);
    DestroyWindow(edit);
  }
}

// An optional keeps two cases apart: no selection gives nullopt, while a selected item without
// text gives an empty string.
TEST_F(ControlText, ComboAndListBoxGiveTheSelectedItemOrNothing) {
  struct Kind {
    const char* className;
    DWORD style;
    UINT add, select;
  };
  const Kind kinds[] = {
      {"COMBOBOX", CBS_DROPDOWNLIST | WS_VSCROLL, CB_ADDSTRING, CB_SETCURSEL},
      {"LISTBOX", LBS_NOTIFY | WS_VSCROLL | WS_BORDER, LB_ADDSTRING, LB_SETCURSEL},
  };
  for (const Kind& kind : kinds) {
    SCOPED_TRACE(kind.className);
    HWND box = Make(kind.className, kind.style);
    EXPECT_EQ(GetControlText(box), std::nullopt) << "empty";
    for (const char* item : {"そうびなし", kJapanese, ""})
      SendMessageA(box, kind.add, 0, reinterpret_cast<LPARAM>(item));
    EXPECT_EQ(GetControlText(box), std::nullopt) << "items but no selection";
    // Neither style asks for sorting, so items keep the order they were added in: index 1 is
    // kJapanese and index 2 the empty item.
    SendMessageA(box, kind.select, 1, 0);
    EXPECT_EQ(GetControlText(box), std::optional<std::string>(kJapanese));
    SendMessageA(box, kind.select, 2, 0);
    EXPECT_EQ(GetControlText(box), std::optional<std::string>("")) << "an empty item is still a selection";
    // Index -1 removes the selection in both a combo box and a single-selection list box; the
    // three items stay.
    SendMessageA(box, kind.select, WPARAM(-1), 0);
    EXPECT_EQ(GetControlText(box), std::nullopt) << "selection cleared";
    DestroyWindow(box);
  }
}

TEST_F(ControlText, OtherWindowsGiveNothingWhateverTheirText) {
  EXPECT_EQ(GetControlText(Make("STATIC", 0, "ラベル")), std::nullopt);
  EXPECT_EQ(GetControlText(Make("BUTTON", 0, "決定")), std::nullopt);
  EXPECT_EQ(GetControlText(Make("BUTTON", BS_AUTOCHECKBOX, "最強")), std::nullopt);
  // The parent is itself a STATIC window, here a top-level one with an empty caption, and it must
  // give nullopt rather than an empty string.
  EXPECT_EQ(GetControlText(parent_), std::nullopt);
}

// The controls report their classes in mixed case ("Edit", "ComboBox", "ListBox"); the
// tests above pass only because the comparison ignores case. Make that explicit.
TEST_F(ControlText, ClassNamesAreReportedInMixedCase) {
  for (const char* className : {"EDIT", "COMBOBOX", "LISTBOX"}) {
    char reported[64] = {};
    GetClassNameA(Make(className, 0), reported, sizeof reported);
    EXPECT_STRCASEEQ(reported, className);
    // Together the two checks prove that the names differ in case alone.
    EXPECT_STRNE(reported, className);
  }
}

TEST(FormatUnsignedTest, DecimalWithoutSignOrPadding) {
  const struct {
    uint32_t value;
    const char* text;
  } cases[] = {
      {0, "0"},
      {9, "9"},
      {10, "10"},
      {99999, "99999"},
      {100000, "100000"},
      {0x7FFFFFFF, "2147483647"},
      {0x80000000, "2147483648"},  // top bit set: no minus sign
      {4294967295u, "4294967295"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatUnsigned(c.value), c.text) << c.value;
}

}  // namespace
