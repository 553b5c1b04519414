// The fonts the system draws the program's menu bar and message boxes with, under the
// locale the suite runs in (it runs these tests under the Japanese, a US English and the C
// locale). The program leaves those to the system, so on a Western-language system they
// read only if the system's UI face links to a Japanese one. Text drawing follows the
// links, but GetGlyphIndicesW reports the UI face's own glyphs only, so each character is
// drawn and compared with the drawing of a character no face has: the missing-glyph box.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "support/AppFixture.h"
#include "support/WideText.h"

namespace gui {
namespace {

// One character at a time, drawn black on white into a bitmap of its own.
class CGlyphDrawing {
 public:
  explicit CGlyphDrawing(const LOGFONTA& description) : font_(CreateFontIndirectA(&description)) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = kSide;
    info.bmiHeader.biHeight = -kSide;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    dc_ = CreateCompatibleDC(nullptr);
    bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, reinterpret_cast<void**>(&pixels_), nullptr, 0);
    oldBitmap_ = SelectObject(dc_, bitmap_);
    oldFont_ = SelectObject(dc_, font_);
    SetTextColor(dc_, RGB(0, 0, 0));
    SetBkColor(dc_, RGB(255, 255, 255));
    char face[LF_FACESIZE] = {};
    GetTextFaceA(dc_, sizeof face, face);
    face_ = face;
  }
  ~CGlyphDrawing() {
    SelectObject(dc_, oldFont_);
    SelectObject(dc_, oldBitmap_);
    DeleteObject(bitmap_);
    DeleteDC(dc_);
    DeleteObject(font_);
  }
  CGlyphDrawing(const CGlyphDrawing&) = delete;
  CGlyphDrawing& operator=(const CGlyphDrawing&) = delete;

  bool Ready() const { return pixels_ != nullptr && font_ != nullptr; }
  const std::string& Face() const { return face_; }

  std::vector<DWORD> Draw(wchar_t character) {
    RECT all = {0, 0, kSide, kSide};
    ExtTextOutW(dc_, 4, 4, ETO_OPAQUE, &all, &character, 1, nullptr);
    GdiFlush();
    return std::vector<DWORD>(pixels_, pixels_ + kSide * kSide);
  }

  // The characters of `text` that come out as the missing-glyph box.
  std::string Missing(const std::string& text) {
    // A noncharacter: no face maps it, so it is drawn as the box.
    const std::vector<DWORD> box = Draw(L'\xFDD0');
    std::string missing;
    for (wchar_t character : Utf16(text)) {
      if (character < 0x20 || Draw(character) != box) continue;
      char code[16];
      std::snprintf(code, sizeof code, " U+%04X", unsigned(character));
      missing += code;
    }
    return missing;
  }

 private:
  static constexpr int kSide = 48;
  HFONT font_;
  HDC dc_ = nullptr;
  HBITMAP bitmap_ = nullptr;
  DWORD* pixels_ = nullptr;
  HGDIOBJ oldBitmap_ = nullptr;
  HGDIOBJ oldFont_ = nullptr;
  std::string face_;
};

NONCLIENTMETRICSA SystemFonts() {
  NONCLIENTMETRICSA metrics{};
  metrics.cbSize = sizeof metrics;
  EXPECT_TRUE(SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0));
  return metrics;
}

void CollectMenu(HMENU menu, std::vector<std::string>& texts) {
  for (int i = 0; i < GetMenuItemCount(menu); ++i) {
    char text[256] = {};
    if (GetMenuStringA(menu, static_cast<UINT>(i), text, sizeof text, MF_BYPOSITION) > 0)
      texts.push_back(text);
    if (HMENU popup = GetSubMenu(menu, i)) CollectMenu(popup, texts);
  }
}

// Each text that `font` draws with a box in place of a character, and which characters.
std::string Unreadable(const LOGFONTA& font, const std::vector<std::string>& texts, std::string& face) {
  CGlyphDrawing drawing(font);
  EXPECT_TRUE(drawing.Ready());
  face = drawing.Face();
  std::string unreadable;
  for (const std::string& text : texts) {
    const std::string missing = drawing.Missing(text);
    if (!missing.empty()) unreadable += "\n  \"" + text + "\":" + missing;
  }
  return unreadable;
}

using SystemFont = AppTest;

TEST_F(SystemFont, MenuFontDrawsEveryMenuText) {
  std::vector<std::string> texts;
  CollectMenu(GetMenu(Main()), texts);
  // The menu bar's own names and the items of its menus.
  ASSERT_GT(texts.size(), 3u);
  std::string face;
  const std::string unreadable = Unreadable(SystemFonts().lfMenuFont, texts, face);
  EXPECT_TRUE(unreadable.empty()) << "the menu font (face \"" << face << "\") draws boxes in" << unreadable;
}

TEST_F(SystemFont, MessageBoxFontsDrawTheBoxesOfOpeningAFile) {
  Open(WriteSave("good.SAV", SaveImage()));
  Open(WriteSave("short.SAV", std::vector<unsigned char>(16, 0)));
  std::vector<std::string> captions;
  std::vector<std::string> messages;
  for (const SeenBox& box : responder.Seen()) {
    if (box.isFileDialog) continue;
    captions.push_back(box.caption);
    messages.push_back(box.text);
  }
  // "読み込み" / "成功", then "読み込み失敗" / "エラー".
  ASSERT_EQ(messages.size(), 2u);
  std::string face;
  const NONCLIENTMETRICSA fonts = SystemFonts();
  std::string unreadable = Unreadable(fonts.lfMessageFont, messages, face);
  EXPECT_TRUE(unreadable.empty()) << "the message font (face \"" << face << "\") draws boxes in"
                                  << unreadable;
  unreadable = Unreadable(fonts.lfCaptionFont, captions, face);
  EXPECT_TRUE(unreadable.empty()) << "the caption font (face \"" << face << "\") draws boxes in"
                                  << unreadable;
}

}  // namespace
}  // namespace gui
