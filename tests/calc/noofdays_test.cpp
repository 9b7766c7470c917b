// NOOFDAYS: the days two periods have in common, the first day not counted.
#include <gtest/gtest.h>

#include <string>

#include "calc/shared/shared.h"
#include "common/dates.h"

namespace ts {
namespace {

// Turns mmddyy texts into day serials and checks NOOFDAYS against one fixed reference period,
// 041595 to 070195, with one table row for each way the two periods can lie to each other.
std::int32_t day(const char* mmddyy) {
  std::string text = mmddyy;
  return DAYSERIAL(text);
}

TEST(NoOfDays, OverlapOfAPeriodWithAReferencePeriod) {
  struct Case {
    const char* what;
    std::int32_t from, to;
    int days;
  };
  // Each expected count is the earlier end minus the later start: 040195 to 050195 gives May 1
  // minus April 15, 16 days. A zero serial stands for a missing date and gives 0.
  const Case cases[] = {
      {"no first day", 0, day("063095"), 0},
      {"no last day", day("050195"), 0, 0},
      {"touching the start in one day", day("030195"), day("041595"), 0},
      {"touching the end in one day", day("070195"), day("080195"), 0},
      {"wholly before", day("010195"), day("031595"), 0},
      {"wholly after", day("080195"), day("090195"), 0},
      {"inside", day("050195"), day("053195"), 30},
      {"covering the whole", day("010195"), day("123195"), 77},
      {"over the start", day("040195"), day("050195"), 16},
      {"over the end", day("061595"), day("123195"), 16},
      {"one day", day("050195"), day("050195"), 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(NOOFDAYS(c.from, c.to, "041595", "070195"), c.days) << c.what;
}

}  // namespace
}  // namespace ts
