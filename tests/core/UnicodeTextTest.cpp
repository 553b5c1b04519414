/*
 * Runs tables of samples through the conversions between UTF-8 and UTF-16 in both directions, then
 * sends valid bytes through both in turn. Bytes that form no valid character and surrogates
 * without a partner become U+FFFD instead of failing the call. Such input therefore cannot be
 * restored: its marks come back as EF BF BD.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/UnicodeText.h"

namespace {

constexpr char16_t kMark = u'\uFFFD';

// Marks count bytes, not sequences: E3 83 cut short gives two, and the overlong forms give 2 + 2 +
// 3 + 4 = 11.
TEST(Utf16FromUtf8, WellFormedTextAndEachInvalidByteAsOneMark) {
  struct Case {
    const char* what;
    std::string bytes;
    std::u16string text;
  };
  // Some literals are split before a letter such as A, because a hex escape would take it as a
  // further digit.
  const Case cases[] = {
      {"empty", "", u""},
      {"ASCII", "Abc", u"Abc"},
      {"two, three and four bytes", "\xC3\xA9\xE3\x83\xAD\xF0\xA0\xAE\xB7", u"é\u30ED\U00020BB7"},
      {"the ends of each length",
       "\x7F\xC2\x80\xDF\xBF\xE0\xA0\x80\xEF\xBF\xBF\xF0\x90\x80\x80\xF4\x8F\xBF\xBF",
       u"\x7F\u0080\u07FF\u0800\uFFFF\U00010000\U0010FFFF"},
      {"a name cut after the lead byte of a character", "ABCDEFGHI\xE3", u"ABCDEFGHI\uFFFD"},
      {"cut after two of three bytes", "AB\xE3\x83", std::u16string(u"AB") + kMark + kMark},
      {"a lead byte before ASCII",
       "\xE3"
       "A\xC3",
       std::u16string{kMark, u'A', kMark}},
      {"lone continuation bytes", "\x80\xBF", std::u16string{kMark, kMark}},
      {"Shift-JIS bytes", "\x83\x8D\x83g", std::u16string{kMark, kMark, kMark, u'g'}},
      {"overlong forms", "\xC0\x80\xC1\xBF\xE0\x9F\xBF\xF0\x8F\xBF\xBF", std::u16string(11, kMark)},
      {"a surrogate encoded", "\xED\xA0\x80", std::u16string(3, kMark)},
      {"above U+10FFFF", "\xF4\x90\x80\x80\xF5\x80", std::u16string(6, kMark)},
      {"bytes that never start a character", "\xF8\xFE\xFF", std::u16string(3, kMark)},
      {"a zero byte is a character", std::string("A\0B", 3), std::u16string(u"A\0B", 3)},
  };
  for (const Case& c : cases) EXPECT_EQ(Utf16FromUtf8(c.bytes), c.text) << c.what;
}

// In D842 D842 DFB7 the first unit has no low surrogate behind it and becomes a mark, while the
// second pairs up to U+20BB7.
TEST(Utf8FromUtf16, PairsJoinedAndLoneSurrogatesMarked) {
  struct Case {
    const char* what;
    std::u16string text;
    std::string bytes;
  };
  const Case cases[] = {
      {"ASCII and the ends of each length", u"A\u0080\u07FF\u0800\uFFFF\U00010000\U0010FFFF",
       "A\xC2\x80\xDF\xBF\xE0\xA0\x80\xEF\xBF\xBF\xF0\x90\x80\x80\xF4\x8F\xBF\xBF"},
      {"Japanese", u"ゆうしゃ", "\xE3\x82\x86\xE3\x81\x86\xE3\x81\x97\xE3\x82\x83"},
      {"a high surrogate at the end", std::u16string{u'A', char16_t(0xD842)}, "A\xEF\xBF\xBD"},
      {"a low surrogate alone", std::u16string{char16_t(0xDFB7), u'B'},
       "\xEF\xBF\xBD"
       "B"},
      {"two high surrogates, then a pair",
       std::u16string{char16_t(0xD842), char16_t(0xD842), char16_t(0xDFB7)}, "\xEF\xBF\xBD\xF0\xA0\xAE\xB7"},
  };
  for (const Case& c : cases) EXPECT_EQ(Utf8FromUtf16(c.text), c.bytes) << c.what;
}

TEST(UnicodeText, WellFormedBytesComeBackUnchanged) {
  // The last sample is the mark itself, a valid character that must survive like the others.
  for (const std::string bytes : {"ロト", "Zoé", "\xF0\xA0\xAE\xB7田", "\xEF\xBF\xBD"})
    EXPECT_EQ(Utf8FromUtf16(Utf16FromUtf8(bytes)), bytes) << bytes;
}

}  // namespace
