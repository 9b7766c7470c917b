/*
 * Pins down the results of the text helpers at their edges: text longer than the width, blanks,
 * NUL bytes and empty arguments. Both pad tests share PadCase rows, which show that the two
 * functions differ in the end they trim and cut.
 */
#include <gtest/gtest.h>

#include <string>

#include "common/text_format.h"
#include "platform/rt_error.h"

namespace ts {
namespace {

struct PadCase {
  const char* text;
  const char* pad;
  std::int16_t width;
  const char* result;
};

TEST(PadLeft, RightJustifiesTheTrimmedText) {
  const PadCase cases[] = {
      {"12", "0", 5, "00012"},   {"   ", "*", 3, "***"},   {"", "*", 3, "***"},
      {"ABCDEF", " ", 3, "DEF"}, {"  12", "0", 4, "0012"}, {"12  ", "0", 4, "0012"},
      {"AB", "xyz", 4, "xxAB"},  {"AB", " ", 2, "AB"},     {"AB", "0", 0, ""},
      {"", "*", 0, ""},
  };
  for (const PadCase& c : cases) EXPECT_EQ(PADLEFT(c.text, c.pad, c.width), c.result) << c.text;
  EXPECT_EQ(PADLEFT(std::string_view(" \0", 2), "-", 2), "--");  // end-trimmed blank
}

TEST(PadRight, LeftJustifiesTheEndTrimmedText) {
  const PadCase cases[] = {
      {"AB", ".", 5, "AB..."},   {"ABCDEF", " ", 3, "ABC"}, {"AB", ".", 0, "AB"},
      {" AB", ".", 5, " AB.."},  {"AB  ", ".", 4, "AB.."},  {"  ", "-", 2, "--"},
      {"AB  ", ".", -1, "AB  "}, {"", "*", 0, ""},
  };
  // Unlike PADLEFT, leading blanks stay, overlong text loses its end, and a width of 0 or less
  // returns the text untouched, trailing blanks included.
  for (const PadCase& c : cases) EXPECT_EQ(PADRIGHT(c.text, c.pad, c.width), c.result) << c.text;
  EXPECT_EQ(PADRIGHT(std::string_view("AB\0", 3), ".", 4), "AB..");
}

TEST(PadStr, AnEmptyPadTextIsAnIllegalFunctionCall) {
  try {
    PADLEFT("1", "", 3);
    FAIL();
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.number(), 5);
  }
}

TEST(ZFill, ZeroFillsOrKeepsTheLastCharacters) {
  struct Case {
    Amount value;
    std::int16_t width;
    const char* result;
  };
  // Overlong results keep their last characters, even at the cost of the sign: -123 at width 2
  // gives 23. A short negative is not filled, so -5 stays two characters at width 3.
  const Case cases[] = {
      {Amount(5), 2, "05"},   {Amount(12), 2, "12"}, {Amount(95), 4, "0095"},
      {Amount(100), 2, "00"}, {Amount(-5), 3, "-5"}, {Amount::from_raw(75000), 4, "07.5"},
      {Amount(0), 2, "00"},   {Amount(1995), 0, ""}, {Amount(-123), 2, "23"},
  };
  for (const Case& c : cases) EXPECT_EQ(ZFILL(c.value, c.width), c.result) << c.result;
}

TEST(StripZer, RemovesLeadingZerosOnly) {
  EXPECT_EQ(STRIPZER("000120"), "120");
  EXPECT_EQ(STRIPZER("000"), "");
  EXPECT_EQ(STRIPZER(""), "");
  EXPECT_EQ(STRIPZER(" 05"), " 05");
  EXPECT_EQ(STRIPZER("120"), "120");
}

TEST(Asciiz, AppendsOneNul) {
  // The explicit length 8 is needed, since a string built from the bare literal would end at its
  // first NUL.
  EXPECT_EQ(ASCIIZ("TAX.SLB"), std::string("TAX.SLB\0", 8));
  EXPECT_EQ(ASCIIZ(""), std::string(1, '\0'));
  EXPECT_EQ(ASCIIZ(std::string_view("A\0B", 3)), "");
}

}  // namespace
}  // namespace ts
