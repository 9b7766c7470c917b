// The supporting-schedule printers called with numbers they hold no schedule for, through whole
// runs of the command line with a program registered only here.
#include <string>

#include "loaders990/supporting_schedules/supporting_schedules.h"
#include "tests/statements/statement_run_fixture.h"

namespace ts::testing {
namespace {

class SchedulePrinterTest : public StatementRunTest {};

// Every number opens channel 1 and closes it again; no schedule is written, not even a header,
// on a return whose flags and amounts would fill the schedules around those numbers.
TEST_F(SchedulePrinterTest, NumbersWithoutAScheduleOnlyOpenAndCloseTheChannel) {
  for (const int number : {0, -1, 13, 29}) {
    SCOPED_TRACE(number);
    registry_.add("PRINTER", [number] { SUPP990_1(static_cast<std::int16_t>(number)); });
    fs::remove(dir_ / "ST1.PRT");
    ASSERT_EQ(run("PRINTER", state_json(R"(, "TVA": {"32": "Y", "69": "Y"},
                                          "TVD": {"23": "5000", "1804": "100", "1866": "100"})",
                                        1, 5)),
              0)
        << out_.str() << err_.str();
    EXPECT_EQ(file("ST1.PRT"), "");
    EXPECT_EQ(saved("CHANNEL"), "1");
    EXPECT_EQ(saved("CHANNELS", "1", "CHOPEN"), "-");  // closed again
  }
}

}  // namespace
}  // namespace ts::testing
