/*
 * Pins how typed text becomes a number: one table checks the signed 32-bit value parsed from it,
 * and a second test checks the unsigned result after limiting to a minimum and maximum.
 */
#include <gtest/gtest.h>

#include "framework/NumberEntry.h"

struct EntryCase {
  const char* text;
  int32_t parsed;
};

class ParseEntryCases : public ::testing::TestWithParam<EntryCase> {};

TEST_P(ParseEntryCases, ReadsLikeTheGameEditorsExpect) {
  EXPECT_EQ(ParseEntry(GetParam().text), GetParam().parsed) << GetParam().text;
}

// Blanks and one sign may precede the digits, and reading stops at the first other character, so
// "- 5" gives 0. Values beyond 32 bits stick at the nearer limit instead of wrapping.
INSTANTIATE_TEST_SUITE_P(
    Texts, ParseEntryCases,
    ::testing::Values(EntryCase{"", 0}, EntryCase{"abc", 0}, EntryCase{"42", 42}, EntryCase{"  \t 42x", 42},
                      EntryCase{"+7", 7}, EntryCase{"-5", -5}, EntryCase{"--5", 0}, EntryCase{"- 5", 0},
                      EntryCase{"2147483647", 2147483647}, EntryCase{"2147483648", 2147483647},
                      EntryCase{"20000000000", 2147483647}, EntryCase{"-2147483648", INT32_MIN},
                      EntryCase{"-99999999999999", INT32_MIN}, EntryCase{"000123", 123},
                      EntryCase{"99999999999999999999999999", 2147483647}));

TEST(ClampEntry, NegativeLandsOnTheMaximum) {
  EXPECT_EQ(ClampEntry("150", 1, 99), 99u);
  EXPECT_EQ(ClampEntry("-5", 1, 99), 99u);
  EXPECT_EQ(ClampEntry("abc", 1, 99), 1u);
  EXPECT_EQ(ClampEntry("abc", 0, 99999999), 0u);
  // Text past the int32_t range must still end at the maximum, not wrap to a small number.
  EXPECT_EQ(ClampEntry("3000000000", 0, 99999999), 99999999u);
  EXPECT_EQ(ClampEntry(" 42x", 0, 100), 42u);
  EXPECT_EQ(ClampEntry("0", 1, 6), 1u);
  EXPECT_EQ(ClampEntry("7", 1, 6), 6u);
  // A null pointer counts as no number and gives the minimum.
  EXPECT_EQ(ClampEntry(nullptr, 1, 6), 1u);
  EXPECT_EQ(ClampEntry("-1", 0, 0xFFFFFFFFu), 0xFFFFFFFFu);
}
