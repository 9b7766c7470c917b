/*
 * Pins down the edge cases of the string helpers: padding, trimming, slicing, searching and bit
 * strings. Positions in a text count from 1 and a failed search gives 0, while bits count from 0.
 * An argument out of range gives an empty or false result in some helpers and run-time error 5 in
 * others, and the cases keep the two groups apart.
 */
#include "platform/strings.h"

#include <gtest/gtest.h>

#include <string>

#include "error_expect.h"
#include "platform/fixed_text.h"

namespace ts {
namespace {

using namespace std::string_literals;

TEST(StringsTest, FixedTextPadsAndCutsOnTheRight) {
  EXPECT_EQ(fixed_text("AB", 5), "AB   ");
  EXPECT_EQ(fixed_text("ABCDEF", 3), "ABC");
  EXPECT_EQ(fixed_text("", 2), "  ");
  FixedText<4> t;
  EXPECT_EQ(t.str(), "    ");
  t = "TOOLONG";
  EXPECT_EQ(t.str(), "TOOL");
  t = "x";
  EXPECT_EQ(t.str(), "x   ");
}

TEST(StringsTest, UcaseChangesOnlyAsciiLetters) {
  EXPECT_EQ(UCASE("abz AZ09-"), "ABZ AZ09-");
  // code page 437: 0x81 is u-umlaut, 0xA4 n-tilde; they stay as they are
  EXPECT_EQ(UCASE("\x81\xA4q"), "\x81\xA4Q");
}

TEST(StringsTest, TrimsAndBlankTest) {
  // The s suffix keeps the zero bytes. A plain literal would end at the first one, and the trims
  // would never meet the mixed tail of blanks and zero bytes.
  const std::string nul_tail = "ab \0 \0"s;
  EXPECT_EQ(LTRIM("  a b  "), "a b  ");
  EXPECT_EQ(RTRIM("  a b  "), "  a b");
  EXPECT_EQ(TRIM("  a b  "), "a b");
  EXPECT_EQ(TRIM("    "), "");
  EXPECT_EQ(RTRIM(nul_tail), nul_tail);  // RTRIM removes blanks only
  EXPECT_EQ(TRIMRIGHT(nul_tail), "ab");
  EXPECT_EQ(RTRIMZ(nul_tail), "ab");
  EXPECT_TRUE(BLANKTEST(""));
  EXPECT_TRUE(BLANKTEST(" \0 "s));
  EXPECT_FALSE(BLANKTEST(" x "));
  EXPECT_TRUE(ISBLANK("\0"s));
}

TEST(StringsTest, LeftRightMidNeverReadPastTheEnd) {
  struct Case {
    std::string got, want;
  };
  // The TEXT variants accept what LEFT, RIGHT and MID reject further down. MIDTEXT clips its
  // window: start 0 with length 2 covers positions 0 and 1, which leaves "a", and start -5 ends
  // before the text begins. The INT64_MAX length must not overflow when the end is worked out.
  const Case cases[] = {
      {LEFT("abc", 5), "abc"},
      {LEFT("abc", 0), ""},
      {RIGHT("abc", 2), "bc"},
      {RIGHT("abc", 9), "abc"},
      {MID("abcdef", 3), "cdef"},
      {MID("abcdef", 3, 2), "cd"},
      {MID("abc", 7, 2), ""},
      {MID("abc", 2, 99), "bc"},
      {LEFTTEXT("abc", -1), ""},
      {RIGHTTEXT("abc", -1), ""},
      {MIDTEXT("abc", 0, 2), "a"},
      {MIDTEXT("abc", -5, 2), ""},
      {MIDTEXT("abc", 3, INT64_MAX), "c"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.want);
  EXPECT_RT_ERROR(LEFT("abc", -1), 5);
  EXPECT_RT_ERROR(RIGHT("abc", -1), 5);
  EXPECT_RT_ERROR(MID("abc", 0), 5);
  EXPECT_RT_ERROR(MID("abc", 1, -1), 5);
}

TEST(StringsTest, InstrAndReverseSearch) {
  EXPECT_EQ(INSTR("ABCABC", "BC"), 2);
  // The result counts from the beginning of the text, not from the start position: searching from
  // 3 finds the second BC at 5.
  EXPECT_EQ(INSTR(3, "ABCABC", "BC"), 5);
  EXPECT_EQ(INSTR("ABC", "X"), 0);
  EXPECT_EQ(INSTR(9, "ABC", "A"), 0);
  // the empty text is contained in every text
  EXPECT_EQ(INSTR("ABC", ""), 1);
  EXPECT_EQ(INSTR("", ""), 1);
  EXPECT_EQ(INSTR(4, "ABC", ""), 4);
  EXPECT_EQ(INSTR(5, "ABC", ""), 0);
  EXPECT_RT_ERROR(INSTR(0, "ABC", "A"), 5);
  EXPECT_EQ(RINSTR("C:\\TAX\\DATA", "\\"), 7);
  EXPECT_EQ(RINSTR("ABC", "X"), 0);
  // From the right, the empty text matches just behind the last character, at length + 1.
  EXPECT_EQ(RINSTR("ABC", ""), 4);
}

TEST(StringsTest, HelperLibraryBasics) {
  EXPECT_EQ(FIRSTCHAR(""), -1);
  EXPECT_EQ(FIRSTCHAR(" 5"), 32);
  EXPECT_EQ(FIRSTCHAR("\xC4"), 196);  // a byte above 127 is not negative
  EXPECT_EQ(TEXTLEN("ab "), 3);
}

TEST(StringsTest, BitStrings) {
  std::string bits(3, '\0');  // bits 0 to 23
  SETBIT(bits, 1, true);
  EXPECT_EQ(static_cast<unsigned char>(bits[0]), 64);  // 128 >> 1
  SETBIT(bits, 8, true);
  EXPECT_EQ(static_cast<unsigned char>(bits[1]), 128);
  // Bit 23 lies in byte 23 / 8 = 2 at offset 7, so its mask is 128 >> 7 = 1.
  SETBIT(bits, 23, true);
  EXPECT_EQ(static_cast<unsigned char>(bits[2]), 1);
  EXPECT_TRUE(GETBIT(bits, 1));
  EXPECT_FALSE(GETBIT(bits, 0));
  EXPECT_TRUE(GETBIT(bits, 23));
  SETBIT(bits, 1, false);
  EXPECT_FALSE(GETBIT(bits, 1));
  EXPECT_TRUE(GETBIT(bits, 8));
  // Reading past the end gives false, but setting a bit there is an error: the string does not
  // grow.
  EXPECT_FALSE(GETBIT(bits, 24));  // beyond the string
  EXPECT_RT_ERROR(SETBIT(bits, 24, true), 5);
  EXPECT_RT_ERROR(GETBIT(bits, -1), 5);
}

}  // namespace
}  // namespace ts
