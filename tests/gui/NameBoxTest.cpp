// The name box as a Unicode window: names shown exactly as the program decodes their bytes,
// untouched names stored back byte for byte, and characters typed from outside the
// program stored as their UTF-8, whatever the locale and keyboard layout.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/CharPoster.h"
#include "support/MemberPanel.h"

namespace gui {
namespace {

namespace member = savemap::member;

// What a person sees: read with the wide calls, so no code page of the test stands between.
std::wstring WideWindowText(HWND window) {
  std::wstring text(static_cast<size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(static_cast<size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  return text;
}

std::wstring WideListItem(HWND list, int index) {
  std::wstring text(static_cast<size_t>(SendMessageW(list, LB_GETTEXTLEN, index, 0)) + 1, L'\0');
  text.resize(
      static_cast<size_t>(SendMessageW(list, LB_GETTEXT, index, reinterpret_cast<LPARAM>(text.data()))));
  return text;
}

std::vector<unsigned char> NameField(const std::vector<unsigned char>& bytes, uint32_t k) {
  const size_t at = MemberPosition(0, 0, k) + member::kName;
  return std::vector<unsigned char>(bytes.begin() + at, bytes.begin() + at + member::kNameLength);
}

class NameBox : public MemberPanelTest {
 protected:
  HWND Box() const { return Control(controlid::kName); }
  HWND List() const { return Control(controlid::kMemberList); }
};

TEST_F(NameBox, ShowsInvalidBytesAsOneMarkEachAndDecideKeepsThem) {
  struct Case {
    const char* what;
    std::string field;  // the ten bytes
    std::wstring shown;
  };
  const Case cases[] = {
      {"cut after the lead byte of a character", "ABCDEFGHI\xE3", L"ABCDEFGHI\uFFFD"},
      {"cut after two of three bytes", std::string("Ab\xE3\x81\0\0\0\0\0\0", 10), L"Ab\uFFFD\uFFFD"},
      {"Shift-JIS bytes", std::string("\x83\x8D\x83g\0\0\0\0\0\0", 10), L"\uFFFD\uFFFD\uFFFDg"},
      {"a 4-byte character", std::string("\xF0\xA0\xAE\xB7\xE7\x94\xB0\0\0\0", 10), L"\U00020BB7\u7530"},
  };
  auto bytes = SaveImage(0, 65536, 5);
  for (uint32_t k = 0; k < std::size(cases); ++k) {
    std::copy(cases[k].field.begin(), cases[k].field.end(),
              bytes.begin() + MemberPosition(0, 0, k) + member::kName);
    KeepMemberInRange(bytes, k);
  }
  EndMembers(bytes, std::size(cases));
  OpenMembers(bytes, std::size(cases));
  ASSERT_TRUE(IsWindowUnicode(Box()));
  for (int k = 0; k < static_cast<int>(std::size(cases)); ++k) {
    SCOPED_TRACE(cases[k].what);
    EXPECT_EQ(WideListItem(List(), k), cases[k].shown);
    SelectMember(k);
    EXPECT_EQ(WideWindowText(Box()), cases[k].shown);
    Decide();
    EXPECT_EQ(DocumentBytes(), bytes);
    EXPECT_EQ(WideListItem(List(), k), cases[k].shown);
  }
}

// Also run under a US English locale (tests/gui/CMakeLists.txt): the keyboard layout's
// code page there holds no Japanese.
class NameBoxTyping : public NameBox {
 protected:
  // Selects all of the box's text and types over it from another process; the program's
  // own message loop delivers the characters.
  void TypeFromOutside(const std::wstring& text) const {
    SendMessageW(Box(), EM_SETSEL, 0, -1);
    ASSERT_TRUE(PostCharsFromAnotherProcess(Box(), text));
    PostQuitMessage(0);
    CAppBase::RunMessageLoop();
  }
};

TEST_F(NameBoxTyping, CharactersFromAnotherProcessAreStoredAsTheirUtf8) {
  struct Case {
    const char* what;
    std::wstring typed;
    std::string field;  // the ten bytes afterwards
  };
  const Case cases[] = {
      {"Japanese", L"ロト", std::string("\xE3\x83\xAD\xE3\x83\x88\0\0\0\0", 10)},
      {"accented", L"Zoé", std::string("Zo\xC3\xA9\0\0\0\0\0\0", 10)},
      {"a 4-byte character", L"\U00020BB7田", std::string("\xF0\xA0\xAE\xB7\xE7\x94\xB0\0\0\0", 10)},
      {"cut before the character that would not fit", L"ゆうしゃ", std::string("ゆうし\0", 10)},
  };
  auto bytes = SaveImage();
  PutMember(bytes, 0, "OLD", false);
  PutMember(bytes, 1, "NEXT", true);
  EndMembers(bytes, 2);
  OpenMembers(bytes, 2);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SelectMember(0);
    TypeFromOutside(c.typed);
    EXPECT_EQ(WideWindowText(Box()), c.typed);
    Decide();
    const auto now = DocumentBytes();
    EXPECT_EQ(NameField(now, 0), std::vector<unsigned char>(c.field.begin(), c.field.end()));
    EXPECT_EQ(NameField(now, 1), NameField(bytes, 1));
  }
}

}  // namespace
}  // namespace gui
