/*
 * These tests format numbers and texts through picture strings and compare every column of the
 * result. One table of pictures, values and expected texts drives two tests: the first runs each
 * row as an amount and as a double, which must agree, and the second checks the width of the rows
 * that fit. The remaining tests cover integers, doubles that are hard to round, very large values,
 * text fields and pictures that hold no field. A number too big for its picture is still shown
 * whole behind a percent sign, while a picture without a field raises error 5.
 */
#include "platform/picture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>

#include "error_expect.h"

namespace ts {
namespace {

// The expected text includes the padding. A leading % marks a value that does not fit: 12.5 in
// "#.####" gives "%12.5000", with no digit lost.
struct Case {
  const char* picture;
  double value;  // taken as an amount (four decimals)
  const char* text;
};

// Every picture the statement, schedule and page layouts use, with values that fit, negatives,
// zero, half units and values that do not fit.
const Case kCases[] = {
    // summary screen: twelve columns, whole units with separators
    {"###########,", 1234567.6, "   1,234,568"},
    {"###########,", -1234567.6, "  -1,234,568"},
    {"###########,", 0, "           0"},
    {"###########,", 0.5, "           1"},
    {"###########,", -0.5, "          -1"},
    {"###########,", -0.4, "           0"},
    {"###########,", 999999999, " 999,999,999"},
    {"###########,", 1000000000, "%1,000,000,000"},
    // statement totals with a closing point
    {"#########,.", 1234, "     1,234."},
    {"#########,.", 0, "         0."},
    {"#########,.", -1234.5, "    -1,235."},
    {"#########,.", 12345678901, "%12,345,678,901."},
    {"###########,.", 987654321, " 987,654,321."},
    {"###########,.", 9876543210, "%9,876,543,210."},
    {"############,.", 1234567, "    1,234,567."},
    {"##########,.", -42, "        -42."},
    {"########,.", 99999999, "%99,999,999."},
    {"########,.", 9999999, "9,999,999."},
    {"#######,.", 123456, " 123,456."},
    {"######,.", 12345, " 12,345."},
    {"######,.", 1234567, "%1,234,567."},
    {"#####,.", 999, "   999."},
    {"#####,.", -9999, "-9,999."},
    {"#####,.", -10000, "%-10,000."},
    // whole units with separators, no point
    {"########,", 2500.49, "    2,500"},
    {"#########,", -100000, "  -100,000"},
    {"######,", 40, "     40"},
    {"#######,", 12345, "  12,345"},
    {"#######,", 12345678, "%12,345,678"},
    {"###,###,###.", 1234567, "  1,234,567."},
    {"###,###,###.", 0, "          0."},
    // trailing literal characters
    {"########, ", 5000, "    5,000 "},
    {"#########, ", -7, "        -7 "},
    {"###%", 50, " 50%"},
    {"###%", 100, "100%"},
    {"###%", 1000, "%1000%"},
    {"### ", 7, "  7 "},
    // plain digit positions
    {"########", 12345678, "12345678"},
    {"########", -12345678, "%-12345678"},
    {"#######", 2.5, "      3"},
    {"#####", -2.5, "   -3"},
    {"###", 0, "  0"},
    {"#.", 3, "3."},
    {"#.", 12, "%12."},
    // decimals
    {"#.####", 0.25, "0.2500"},
    {"#.####", 1, "1.0000"},
    {"#.####", -0.5, "-.5000"},
    {"#.####", 12.5, "%12.5000"},
    {"#.####", 0, "0.0000"},
    {"####.#### ", 0.5, "   0.5000 "},
    {"####.#### ", -12.25, " -12.2500 "},
    {"###.##", 5.125, "  5.13"},
    {"###.##", -5.125, " -5.13"},
    {"###.##", -0.5, " -0.50"},
    {"###.##", 1000, "%1000.00"},
    {"###.##", -0.004, "  0.00"},
    // leading z: zero suppression
    {"z#", 0, "  "},
    {"z#", 5, " 5"},
    {"z#", 123, "%123"},
    {"z#####,.", 123, "    123."},
    {"z#####,.", 0, "        "},
    {"z#####,.", 0.4, "        "},
    {"z#####,.", -45, "    -45."},
    {"z#########,.", 123456, "    123,456."},
};

// Halves round away from zero, so 5.125 gives 5.13 and -2.5 gives -3. A value that rounds to zero
// loses its minus sign, as -0.4 does in whole units. With a single digit position before the
// point, -0.5 gives up its leading zero to make room for the sign ("-.5000"); "###.##" has room
// for both. A leading z blanks the whole field, its point included, when the rounded value is
// zero, as with 0.4.
TEST(PictureTest, AmountsInEveryPicture) {
  for (const Case& c : kCases) {
    std::string got = format_using(c.picture, Amount::from_double(c.value));
    EXPECT_EQ(got, c.text) << '"' << c.picture << "\" of " << c.value;
    EXPECT_EQ(format_using(c.picture, c.value), c.text) << "double: \"" << c.picture << '"';
  }
}

TEST(PictureTest, FittingValuesAreExactlyAsWideAsThePicture) {
  for (const Case& c : kCases) {
    std::string got = format_using(c.picture, Amount::from_double(c.value));
    // Rows that do not fit are left out because the marker and the extra digits make them wider:
    // "###.##" has 6 columns, but "%1000.00" has 8.
    if (got.front() != '%') {
      EXPECT_EQ(got.size(), std::string_view(c.picture).size()) << c.picture;
    }
  }
}

// The double nearest to 2.675 lies a little below it, so rounding the binary value would give
// 2.67; the expected 2.68 needs the decimal digits.
TEST(PictureTest, IntegersAndDoubles) {
  EXPECT_EQ(format_using("###", 42), " 42");
  // The comma counts as a column: "#,###" has 5, but -1,234 needs 6.
  EXPECT_EQ(format_using("#,###", -1234), "%-1,234");
  EXPECT_EQ(format_using("####.#### ", std::int16_t{3}), "   3.0000 ");
  // doubles round their decimal form, halves away from zero
  EXPECT_EQ(format_using("#.##", 2.675), "2.68");
  EXPECT_EQ(format_using("#.####", 0.12345), "0.1235");
  EXPECT_EQ(format_using("#.####", 1.0 / 3.0), "0.3333");
  // A tiny value must come out as plain zero, with no trace of an exponent.
  EXPECT_EQ(format_using("###.##", 1e-9), "  0.00");
  EXPECT_EQ(format_using("###", 1e30).substr(0, 3), "%10");
  // The picture has 32 columns: 24 digit positions, 7 commas and the point. 1e21 has 22 digits and
  // takes 30 of them, which leaves two blanks in front.
  EXPECT_EQ(format_using("###,###,###,###,###,###,###,###.", 1e21),
            "  1,000,000,000,000,000,000,000.");
  EXPECT_RT_ERROR(format_using("###", std::nan("")), 6);
}

// A pair of backslashes is a field as wide as the pair and what stands between them, so two with
// nothing between take 2 characters. Longer text is cut on the right and shorter text is padded
// with blanks. "!" takes the first character, "&" the whole text, and other characters are copied.
TEST(PictureTest, TextPictures) {
  const char* twelve = "\\          \\";  // a backslash, ten blanks, a backslash
  EXPECT_EQ(format_using_text(twelve, "Office equipment"), "Office equip");
  EXPECT_EQ(format_using_text(twelve, "Car"), "Car         ");
  EXPECT_EQ(format_using_text(twelve, ""), "            ");
  EXPECT_EQ(format_using_text("\\\\", "ABC"), "AB");
  EXPECT_EQ(format_using_text("!", "Yes"), "Y");
  EXPECT_EQ(format_using_text("[&]", "all"), "[all]");
  EXPECT_RT_ERROR(format_using_text("abc", "x"), 5);
}

// The z only modifies a number field, so on its own it is no field.
TEST(PictureTest, PictureWithoutFieldIsError5) {
  EXPECT_RT_ERROR(format_using("abc", Amount(1)), 5);
  EXPECT_RT_ERROR(format_using("", 1.0), 5);
  EXPECT_RT_ERROR(format_using("z", 1), 5);
}

}  // namespace
}  // namespace ts
