// The supporting-schedule printers called directly: numbers they hold no schedule for, and
// schedule 27, which no page asks for; through whole runs of the command line with programs
// registered only here.
#include <functional>
#include <string>
#include <vector>

#include "loaders990/supporting_schedules/supporting_schedules.h"
#include "tests/statements/statement_run_fixture.h"

namespace ts::testing {
namespace {

class SchedulePrinterTest : public StatementRunTest {};

// Every number opens channel 1 and closes it again; no schedule is written, not even a header,
// on a return whose flags and amounts would fill the schedules around those numbers.
TEST_F(SchedulePrinterTest, NumbersWithoutAScheduleOnlyOpenAndCloseTheChannel) {
  struct Case {
    const char* printer;
    void (*print)(std::int16_t);
    std::vector<int> numbers;
  };
  const Case cases[] = {
      {"990SUPP1", SUPP990_1, {0, -1, 13, 29}},
      {"990SUPP2", SUPP990_2, {12, 23}},
      {"990SUPP3", SUPP990_3, {22, 28, 33}},
  };
  for (const Case& c : cases) {
    for (const int number : c.numbers) {
      SCOPED_TRACE(std::string(c.printer) + " " + std::to_string(number));
      registry_.add("PRINTER", [&c, number] { c.print(static_cast<std::int16_t>(number)); });
      fs::remove(dir_ / "ST1.PRT");
      ASSERT_EQ(
          run("PRINTER", state_json(R"(, "TVA": {"32": "Y", "69": "Y", "167": "Y", "268": "Y"},
              "TVD": {"23": "5000", "1336": "1", "1804": "100", "1866": "100", "2024": "100"},
              "TVF": {"165": "NAME", "262": "A", "264": "B", "266": "C", "268": "D", "270": "E"})",
                                    1, 5)),
          0)
          << out_.str() << err_.str();
      EXPECT_EQ(file("ST1.PRT"), "");
      EXPECT_EQ(saved("CHANNEL"), "1");
      EXPECT_EQ(saved("CHANNELS", "1", "CHOPEN"), "-");  // closed again
    }
  }
}

// Schedule 27 lists the named contributors, each value left-trimmed in its column, with a blank
// line between them (an address without a name is left out); its flag TVA(219) decides.
TEST_F(SchedulePrinterTest, NewSubstantialContributors) {
  registry_.add("SCHEDULE27", [] { SUPP990_3(27); });
  const std::string values = R"(, "TVF": {"305": "FIRST DONOR", "306": "  1 MAIN ST",
      "307": "TOWN, ST 12345", "308": "SECOND DONOR", "312": "ADDRESS WITHOUT A NAME", "314": "THIRD DONOR"})";
  ASSERT_EQ(run("SCHEDULE27", state_json(concat({R"(, "TVA": {"219": "N"})", values}))), 0)
      << err_.str();
  EXPECT_EQ(file("ST1.PRT"), "");
  ASSERT_EQ(run("SCHEDULE27", state_json(concat({R"(, "TVA": {"219": "Y"})", values}))), 0)
      << err_.str();
  // After the six lines of the page header.
  const std::string written = file("ST1.PRT");
  ASSERT_GT(written.size(), 6 * row("").size());
  EXPECT_EQ(written.substr(6 * row("").size()),
            row("Form 990-PF - Return of Private Foundation") +
                row("Part VII-A - Line 10 - New Substantial Contributors") + row("") +
                row("   Name                  Address                  City, State, Zip") +
                row(std::string(80, '-')) + row("") +
                row(pad("FIRST DONOR", 25) + pad("1 MAIN ST", 25) + "TOWN, ST 12345") + row("") +
                row("SECOND DONOR") + row("") + row("THIRD DONOR") + row(""));
}

}  // namespace
}  // namespace ts::testing
