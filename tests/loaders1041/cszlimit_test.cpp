#include <gtest/gtest.h>

#include "loaders1041/information_forms/information_forms.h"

namespace ts {
namespace {

TEST(CszLimitTest, FitsTheLineToItsWidth) {
  struct Case {
    const char* city;
    const char* state;
    const char* zip;
    std::int16_t width;
    const char* line;
  };
  const Case cases[] = {
      // Width 0 and a line that fits: the whole line.
      {"ALBANY", "NY", "122071234", 0, "ALBANY, NY  12207-1234"},
      {"SPRINGFIELD GARDENS", "NY", "114131234", 44, "SPRINGFIELD GARDENS, NY  11413-1234"},
      // Narrow fields: the state and the five-digit ZIP code, or their last characters.
      {"ALBANY", "NY", "122071234", 10, "NY  12207"},
      {"ALBANY", "NY", "122071234", 11, "NY  12207"},
      {"ALBANY", "NY", "122071234", 5, "12207"},
      {"ALBANY", "NY", "122071234", -1, ""},
      // Too long: first the ZIP code cut to five digits, then the city.
      {"SPRINGFIELD GARDENS", "NY", "114131234", 30, "SPRINGFIELD GARDENS, NY  11413"},
      {"SPRINGFIELD GARDENS", "NY", "114131234", 20, "SPRINGFIE, NY  11413"},
      // A state so long that no city is left.
      {"ALBANY", "NEWYORKSTATE", "12207", 12, ", NEWYORKSTATE  12207"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    EXPECT_EQ(CSZLIMIT(c.city, c.state, c.zip, c.width), c.line);
  }
}

}  // namespace
}  // namespace ts
