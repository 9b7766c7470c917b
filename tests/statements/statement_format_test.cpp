// The amount placement, the filled-value count and the print-value routines, by table.
#include <gtest/gtest.h>

#include <string>

#include "common/reset_all.h"
#include "common/state_block.h"
#include "platform/rt_error.h"
#include "statements/field_formats/field_formats.h"

namespace ts {
namespace {

class FieldRoutinesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_all();
    state().FLDVAL.redim(8);
  }
  void TearDown() override { reset_all(); }
};

TEST_F(FieldRoutinesTest, AmountsEndAtTheirColumn) {
  struct Case {
    const char* text;
    const char* amount;
    std::int16_t column;
    std::string result;
  };
  const Case cases[] = {
      // Three digits: picture "z#####,.", the amount's last character in column 40.
      {"Wages", "123", 40, "Wages" + std::string(31, ' ') + "123."},
      {"  Rents  ", "1234567.89", 20, "Rents" + std::string(5, ' ') + "1,234,568."},
      {"Interest", "-45.5", 11, "Interes-46."},
      // Text longer than the room before the amount is cut.
      {"A very long description", "99", 10, "A very 99."},
      // A blank amount, or one of 0, adds padding only.
      {"Other", "", 10, "Other     "},
      {"Other", "0", 8, "Other   "},
      {"", "250", 6, "  250."},
      // No room: the amount keeps its first `column` characters after the text.
      {"Lost", "1234567", 5, "Lost1,234"},
      {"Lost", "12", 0, "Lost"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(AMTATCOL(c.text, c.amount, c.column), c.result)
        << c.text << " / " << c.amount << " / " << c.column;
}

TEST_F(FieldRoutinesTest, FilledValuesAreCountedByTypeAndStep) {
  StateBlock& s = state();
  s.TVA(1) = "Y";
  s.TVA(3) = "N";
  s.TVD(10) = " 5";  // a leading blank is not filled
  s.TVD(11) = "5";
  s.TVD(13) = "7";
  s.TVSH(2) = "text";
  struct Case {
    std::int16_t condition;
    const char* flag;
    const char* type;
    std::int16_t first, last, step;
    std::int16_t count, step_after;
  };
  const Case cases[] = {
      {0, "N", "A", 1, 3, 1, 2, 1},    // condition 0: the flag does not matter
      {1, "Y", "a  ", 1, 3, 2, 2, 2},  // type trimmed and upper-cased
      {1, "N", "A", 1, 3, 1, 0, 1},    // flag not "Y": nothing is looked at
      {1, "", "A", 1, 3, 1, 0, 1},
      {0, " ", "D", 10, 13, 0, 2, 1},    // step 0 counts by 1 and is left at 1
      {0, " ", "D", 13, 10, -1, 2, -1},  // downward
      {0, " ", "D", 13, 10, 1, 0, 1},    // an empty range
      {0, " ", "SH", 1, 3, 1, 1, 1},     // the second field set
      {0, " ", " d", 10, 13, 1, 2, 1},   // leading blanks trimmed too
      {0, " ", "H", 1, 3, 1, 0, 1},
      {0, " ", "Q", 1, 3, 1, 0, 1},  // an unknown type counts nothing
  };
  for (const Case& c : cases) {
    std::int16_t step = c.step;
    EXPECT_EQ(CNTFILLED(c.condition, c.flag, c.type, c.first, c.last, step), c.count)
        << c.type << " " << c.first << ".." << c.last << " by " << c.step;
    EXPECT_EQ(step, c.step_after);
  }
  std::int16_t step = 1;
  EXPECT_THROW(CNTFILLED(0, "", "B", 499, 501, step), RuntimeError);  // past TVB's bound
}

TEST_F(FieldRoutinesTest, CheckBoxes) {
  struct Case {
    void (*mark)(std::string_view, std::int16_t, std::int16_t);
    const char* flag;
    std::int16_t a, b;
    int marked;  // the field that holds "X" afterwards, 0 for none
  };
  const Case cases[] = {
      {XBOXYES, "Y", 1, 2, 1},  {XBOXYES, "N", 1, 2, 2},  {XBOXYES, " ", 1, 2, 2},
      {XBOXYES, "y", 1, 2, 2},  {XBOXYES, "Y", 0, 2, 0},  {XBOXYES, "N", 1, -1, 0},
      {XBOXNOTN, "N", 1, 2, 2}, {XBOXNOTN, " ", 1, 2, 1}, {XBOXNOTN, "Y", 1, 2, 1},
      {XBOXNOTN, "N", 1, 0, 0}, {XBOXNOTN, "X", 0, 2, 0},
  };
  for (const Case& c : cases) {
    for (int f = 0; f <= 8; ++f) state().FLDVAL(f) = "keep";
    c.mark(c.flag, c.a, c.b);
    for (int f = 1; f <= 8; ++f)
      EXPECT_EQ(state().FLDVAL(f), f == c.marked ? "X" : "keep")
          << (c.mark == XBOXYES ? "XBOXYES " : "XBOXNOTN ") << c.flag << " field " << f;
  }
}

TEST_F(FieldRoutinesTest, IdentifyingNumbersInPrintFields) {
  struct Case {
    const char* value;
    std::string ssn, ein;
  };
  const Case cases[] = {
      {"123456789", "123-45-6789", "12-3456789"},
      {"1234567890", "123-45-6789", "12-3456789"},  // past the ninth character dropped
      {"12345", "123-45-", "12-345"},
      {"123-45-6789", "123-45-6789", "123-45-6789"},
      {"A23456789", "A23456789", "A23456789"},
      {" 23456789", " 23456789", " 23456789"},
      {"", "", ""},
  };
  for (const Case& c : cases) {
    state().FLDVAL(4) = c.value;
    FLDSSN(4);
    EXPECT_EQ(state().FLDVAL(4), c.ssn) << c.value;
    state().FLDVAL(4) = c.value;
    FLDEIN(4);
    EXPECT_EQ(state().FLDVAL(4), c.ein) << c.value;
  }
}

}  // namespace
}  // namespace ts
