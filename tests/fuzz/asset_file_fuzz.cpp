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

#include "common/state_block.h"
#include "depreciation/schedule/schedule.h"
#include "statements/statement_channels.h"
#include "tests/fuzz/fuzz_entry.h"
#include "tests/fuzz/fuzz_world.h"
#include "transfer/depreciation_roll/depreciation_roll.h"

TS_FUZZ_TARGET(fuzz_asset_file) {
  using namespace ts::fuzz;
  std::span<const std::uint8_t> input(data, size);
  const unsigned flags = take_byte(input);
  fresh_world();
  auto& s = ts::state();
  s.RETTYPE = "C";
  s.TAXYEAR = "93";
  s.ASSETFILE = "C:\\ASSETS.DAT";
  const bool fiscal = (flags & 2) != 0;
  s.DATE1 = fiscal ? "070193" : "010193";
  s.DATE2 = fiscal ? "063094" : "123193";
  s.DATE3 = fiscal ? "063093" : "123192";
  s.HEADSTR(1) = "ACME TOOL WORKS";
  s.CHANNELS(2).CHFILE = "C:\\DEPR.PRT";
  s.CHANNELS(2).CHWIDTH = 80;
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
