// Fuzz target of last year's return of a client as the transfer reads it: the client data file
// (".QRX": a text of items for types C, S, P, F and B, a random file of 60-byte records for type
// N) and its list table (".LST"), then every field of it. An input is:
//   byte 0      the return type: C S P F N B by its value modulo 6
//   2 bytes     length of the ".QRX" (little-endian), then its bytes
//   rest        the ".LST"; a byte 0 of bit 7 leaves it missing
#include <span>

#include "common/state_block.h"
#include "tests/fuzz/fuzz_entry.h"
#include "tests/fuzz/fuzz_world.h"
#include "transfer/client_transfer/client_transfer.h"

TS_FUZZ_TARGET(fuzz_prior_year_return) {
  using namespace ts::fuzz;
  std::span<const std::uint8_t> input(data, size);
  const unsigned flags = take_byte(input);
  const char type = "CSPFNB"[flags % 6];
  fresh_world();
  place("9300001X.QRX", true, take(input));
  place("9300001X.LST", (flags & 128) == 0, input);
  run(
      "prior-year return",
      [type] {
        ts::PriorYearReturn last(*ts::prior_year_type(type), "C:\\9300001X");
        last.read();
        const std::int16_t fields = type == 'N' ? 12 : last.kind().fields;
        for (std::int16_t k = 1; k <= fields; ++k) last.field(k);
      },
      ts::fuzz::OnError::leaves_open);
  ts::reset_dos();
  return 0;
}
