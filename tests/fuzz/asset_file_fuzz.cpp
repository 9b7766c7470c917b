// Fuzz target of the depreciation asset file (187-byte records) and the real-property rate table
// "DEPR.TBL": the schedule run over the assets of one activity, computed for a calendar 1993 and
// printed to statement channel 2, and the transfer's roll of the file into the new year. An
// input is:
//   byte 0      bit 0: DEPR.TBL exists; bit 1: the year is the fiscal year July 1993 to June 1994
//   2 bytes     length of DEPR.TBL (little-endian), then its bytes
//   rest        the asset file; the activity scheduled is the first record's (its first three
//               bytes)
#include <span>
#include <string>

#include "depreciation/schedule/schedule.h"
#include "statements/statement_channels/statement_channels.h"
#include "tests/fuzz/fuzz_entry.h"
#include "tests/fuzz/fuzz_world.h"
#include "transfer/depreciation_roll/depreciation_roll.h"

namespace {

// The return, of a calendar 1993 or of the fiscal year July 1993 to June 1994.
constexpr const char* kCalendar =
    R"({"RETTYPE": "C", "TAXYEAR": "93", "ASSETFILE": "C:\\ASSETS.DAT",
  "DATE1": "010193", "DATE2": "123193", "DATE3": "123192", "HEADSTR": {"1": "ACME TOOL WORKS"},
  "CHANNELS": {"2": {"CHFILE": "C:\\DEPR.PRT", "CHWIDTH": 80}}})";
constexpr const char* kFiscal = R"({"RETTYPE": "C", "TAXYEAR": "93", "ASSETFILE": "C:\\ASSETS.DAT",
  "DATE1": "070193", "DATE2": "063094", "DATE3": "063093", "HEADSTR": {"1": "ACME TOOL WORKS"},
  "CHANNELS": {"2": {"CHFILE": "C:\\DEPR.PRT", "CHWIDTH": 80}}})";

}  // namespace

TS_FUZZ_TARGET(fuzz_asset_file) {
  using namespace ts::fuzz;
  std::span<const std::uint8_t> input(data, size);
  const unsigned flags = take_byte(input);
  fresh_world((flags & 2) != 0 ? kFiscal : kCalendar);
  place("DEPR.TBL", (flags & 1) != 0, take(input));
  place("ASSETS.DAT", true, input);
  const std::string code(input.begin(), input.begin() + std::min<std::size_t>(3, input.size()));
  run(
      "asset file",
      [&] {
        ts::DEPRSCHED(code, "Schedule C");
        ts::STMTCLOSE();
      },
      OnError::leaves_open);
  ts::reset_dos();
  run("asset file", [] { ts::XFER8825E("C:\\ASSETS.DAT", "C:\\NEW.DAT", "C:\\4000001C"); });
  ts::reset_dos();
  return 0;
}
