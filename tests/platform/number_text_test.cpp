/*
 * These tests fix how numbers turn into text and text turns back into numbers. On the way out,
 * amounts, integers and doubles share one form with a sign column, and the other writers drop that
 * column or add a blank after it. On the way in, the readers skip blanks, take the longest number
 * the text starts with and ignore the rest. Amounts are held as whole ten-thousandths, so their
 * cases compare raw counts rather than doubles. A value beyond the range of its target type raises
 * error 6.
 */
#include "platform/number_text.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "error_expect.h"

namespace ts {
namespace {

Amount amt(double v) {
  return Amount::from_double(v);
}

TEST(NumberTextTest, StrFormOfAmounts) {
  struct Case {
    double value;
    const char* str;
  };
  // The first column is a blank or a minus sign. A zero before the point is dropped, so 0.5 gives
  // " .5", and so are zeros at the end of the fraction, while 100 keeps its own.
  const Case cases[] = {{0.5, " .5"},       {-0.25, "-.25"},     {1234.5, " 1234.5"},
                        {-20, "-20"},       {0, " 0"},           {100, " 100"},
                        {0.0001, " .0001"}, {12.3400, " 12.34"}, {-1234567.8912, "-1234567.8912"}};
  for (const Case& c : cases) {
    EXPECT_EQ(STR(amt(c.value)), c.str) << c.value;
    // Without the sign blank the same expected text serves decimal_text and write_number; a minus
    // sign stays.
    std::string no_blank = c.str[0] == ' ' ? c.str + 1 : c.str;
    EXPECT_EQ(decimal_text(amt(c.value)), no_blank) << c.value;
    EXPECT_EQ(print_number(amt(c.value)), std::string(c.str) + " ");
    EXPECT_EQ(write_number(amt(c.value)), no_blank);
  }
  // The lowest raw value has no positive counterpart in 64 bits, so a conversion that simply
  // negated it would overflow.
  EXPECT_EQ(STR(Amount::from_raw(INT64_MIN)), "-922337203685477.5808");
}

TEST(NumberTextTest, StrFormOfIntegersAndDoubles) {
  EXPECT_EQ(STR(0), " 0");
  EXPECT_EQ(STR(-7), "-7");
  EXPECT_EQ(STR(std::int16_t{42}), " 42");
  EXPECT_EQ(NUMSTR(42), "42");
  EXPECT_EQ(LONGTEXT(-42), "-42");
  EXPECT_EQ(decimal_text(5), "5");
  EXPECT_EQ(print_number(12), " 12 ");
  EXPECT_EQ(write_number(-3), "-3");
  struct Case {
    double value;
    const char* str;
  };
  // The sum 0.1 + 0.2 is slightly above 0.3 in binary, yet must show as " .3", so the last binary
  // digits do not reach the text. Fifteen digits still show in full, while 1e20 takes the D
  // exponent form.
  const Case cases[] = {{27.5, " 27.5"},       {0.5, " .5"},
                        {-0.125, "-.125"},     {5, " 5"},
                        {0.1 + 0.2, " .3"},    {1e20, " 1D+20"},
                        {1.5e-20, " 1.5D-20"}, {123456789012345.0, " 123456789012345"}};
  for (const Case& c : cases) EXPECT_EQ(STR(c.value), c.str) << c.value;
  EXPECT_EQ(decimal_text(31.5), "31.5");
}

TEST(NumberTextTest, WriteItemsQuoteTexts) {
  // the recalculation stamp line: flag, comma, quoted 32-character text
  std::string line = write_number(-1) + "," + write_text("STAMP   ");
  EXPECT_EQ(line, "-1,\"STAMP   \"");
}

TEST(NumberTextTest, ValReadsTheLeadingNumber) {
  struct Case {
    const char* text;
    double value;
  };
  // Blanks inside a number are skipped, so "1 250" is 1250, but a comma ends it, so "1,250" is 1.
  // E and d both start an exponent; with no digits after it, as in "5E", the mantissa alone
  // counts.
  const Case cases[] = {{"", 0},        {"   ", 0},      {"abc", 0},     {"12.75", 12.75},
                        {" -40", -40},  {"1 250", 1250}, {"1,250", 1},   {".5", 0.5},
                        {"- 5", -5},    {"12ab", 12},    {"1.2.3", 1.2}, {"2E3", 2000},
                        {"2d-2", 0.02}, {"5E", 5},       {"+7", 7},      {"-", 0}};
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(VAL(c.text), c.value) << c.text;
  EXPECT_RT_ERROR(VAL("1E999"), 6);
}

// Bit for bit the correctly rounded value of the digits, whatever their count and blanks.
TEST(NumberTextTest, ValIsTheNearestDouble) {
  struct Case {
    const char* text;
    const char* digits;  // the same number as strtod reads it
  };
  // 9007199254740993 is 2^53 + 1, halfway between two doubles, so it shows whether ties are
  // rounded as strtod rounds them. "-0" and "-." must keep the sign of zero.
  const Case cases[] = {{"0.1", "0.1"},
                        {" 1 2 . 3 4 ", "12.34"},
                        {"-0", "-0"},
                        {"-.", "-0"},
                        {"123456789012345", "123456789012345"},
                        {".123456789012345", ".123456789012345"},
                        {"9007199254740993", "9007199254740993"},
                        {"0.30000000000000004441", "0.30000000000000004441"},
                        {"000000000000000000000001.5", "1.5"},
                        {"1.5d", "1.5"},
                        {"-98765.4321", "-98765.4321"}};
  for (const Case& c : cases) {
    const double value = VAL(c.text);
    const double expected = std::strtod(c.digits, nullptr);
    // Comparing the bytes tells -0 from 0, which == treats as equal.
    EXPECT_EQ(std::memcmp(&value, &expected, sizeof value), 0) << c.text;
  }
}

TEST(NumberTextTest, ValAmountIsExact) {
  EXPECT_EQ(val_amount("1234.5678").raw(), 12345678);
  EXPECT_EQ(val_amount(" -0.1").raw(), -1000);
  EXPECT_EQ(val_amount("0.00005").raw(), 0);  // half to even
  // 0.00015 is 1.5 ten-thousandths and goes to the even 2, just as 0.5 above went to the even 0.
  // The next case, 0.51, is past the half and goes up to 1.
  EXPECT_EQ(val_amount("0.00015").raw(), 2);
  EXPECT_EQ(val_amount("0.000051").raw(), 1);
  EXPECT_EQ(val_amount("1,000").raw(), 10000);
  // This is the largest amount; one ten-thousandth more is already error 6.
  EXPECT_EQ(val_amount("922337203685477.5807").raw(), INT64_MAX);
  EXPECT_RT_ERROR(val_amount("922337203685477.5808"), 6);
  EXPECT_RT_ERROR(val_amount("99999999999999999999"), 6);
  EXPECT_RT_ERROR(val_amount("999999999999999"), 6);  // 15 digits, beyond four decimals' range
  EXPECT_EQ(val_amount("922337203685477").raw(), 9223372036854770000);
  EXPECT_EQ(val_amount(" - 1 2.3 4x").raw(), -123400);
  EXPECT_EQ(val_amount("2.5E1").raw(), 250000);
  EXPECT_EQ(val_amount("1.5E2"), Amount(150));
}

TEST(NumberTextTest, TextToLongAndInt) {
  struct Case {
    const char* text;
    int value;
  };
  // The fraction is cut off, not rounded: "12.75" gives 12. Text with no leading number gives 0
  // and no error.
  const Case cases[] = {{"1 250", 1250},
                        {"1,250", 1},
                        {"-40", -40},
                        {"12.75", 12},
                        {"", 0},
                        {"   ", 0},
                        {"+ 3", 3},
                        {"  -1 2", -12},
                        {"x5", 0},
                        {"-", 0},
                        {"2147483647", 2147483647}};
  for (const Case& c : cases) EXPECT_EQ(TEXTTOLONG(c.text), c.value) << c.text;
  // The literal 2147483648 does not fit a 32-bit int, so the lower limit is written as a
  // subtraction.
  EXPECT_EQ(TEXTTOLONG("-2147483648"), -2147483647 - 1);
  EXPECT_RT_ERROR(TEXTTOLONG("2147483648"), 6);
  EXPECT_RT_ERROR(TEXTTOLONG("99999999999999999999"), 6);
  EXPECT_EQ(TEXTTOINT("31"), 31);
  EXPECT_EQ(TEXTTOINT("-32768"), -32768);
  EXPECT_RT_ERROR(TEXTTOINT("32768"), 6);
}

}  // namespace
}  // namespace ts
