#include <gtest/gtest.h>

#include "common/calcmsc1.h"

namespace ts {
namespace {

TEST(CalcHelpers, FlooredDifferenceMinimumAndMaximum) {
  struct Case {
    int a, b, posdiff, posmin, maxof;
  };
  const Case cases[] = {
      {100, 250, 0, 100, 250}, {250, 100, 150, 100, 250}, {-5, 10, 0, 0, 10},
      {7, 3, 4, 3, 7},         {-1, -2, 1, 0, -1},        {5, 5, 0, 5, 5},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(POSDIFF(Amount(c.a), Amount(c.b)), Amount(c.posdiff)) << c.a << "," << c.b;
    EXPECT_EQ(POSMIN(Amount(c.a), Amount(c.b)), Amount(c.posmin)) << c.a << "," << c.b;
    EXPECT_EQ(MAXOF(Amount(c.a), Amount(c.b)), Amount(c.maxof)) << c.a << "," << c.b;
  }
  EXPECT_EQ(POSDIFF(Amount::from_raw(10050), Amount(1)), Amount::from_raw(50));
}

TEST(CalcHelpers, ValueOrDefault) {
  struct Case {
    std::string_view text;
    int result;
  };
  const Case cases[] = {
      {"1,250", 1},
      {"1 250", 1250},
      {"-40", -40},
      {" 12", 99},
      {"", 99},
      {{"\0"
        "5",
        2},
       99},
      {"12.75", 12},
      {"+7", 7},
      {"ABC", 0},
      {"0", 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(VALORDEF(c.text, Amount(99)), Amount(c.result)) << '"' << c.text << '"';
}

TEST(CalcHelpers, MmddyyParts) {
  EXPECT_EQ(MMDDYYMON("123195"), 12);
  EXPECT_EQ(MMDDYYDAY("123195"), 31);
  EXPECT_EQ(MMDDYYYR("123195"), 95);
  EXPECT_EQ(MMDDYYYR("0101100"), 10);  // two characters only: no century
  EXPECT_EQ(MMDDYYDAY("12"), 0);
  EXPECT_EQ(MMDDYYMON(""), 0);
}

}  // namespace
}  // namespace ts
