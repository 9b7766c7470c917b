// Fuzz target of the K-1 party transfers: a layout file of the new typed-variable data file and
// last year's party file, carried into the new file and read back through the layout. An input
// is:
//   byte 0      the transfer: XFERK1S, XFERK1P, XFERK1F or XFERE1 by its low 2 bits; bit 2
//               leaves the layout file missing
//   2 bytes     length of the layout file (little-endian), then its bytes
//   rest        last year's party file
#include <array>
#include <span>
#include <string_view>

#include "tests/fuzz/fuzz_entry.h"
#include "tests/fuzz/fuzz_world.h"
#include "transfer/party_records/party_records.h"

namespace {

struct Transfer {
  std::int32_t (*run)(std::string_view, std::string_view);
  const char* layout;
};

constexpr std::array<Transfer, 4> kTransfers = {{
    {ts::XFERK1S, "S00K14.DAT"},
    {ts::XFERK1P, "P00K14.DAT"},
    {ts::XFERK1F, "F00K14.DAT"},
    {ts::XFERE1, "F00E14.DAT"},
}};

}  // namespace

TS_FUZZ_TARGET(fuzz_party_files) {
  using namespace ts::fuzz;
  std::span<const std::uint8_t> input(data, size);
  const unsigned flags = take_byte(input);
  const Transfer& transfer = kTransfers[flags & 3];
  fresh_world();
  place(transfer.layout, (flags & 4) == 0, take(input));
  place("9300001S.K1", true, input);
  run("party files", [&] {
    transfer.run("C:\\9300001S.K1", "C:\\4000001S.K1");
    ts::read_record_layout(transfer.layout);
  });
  ts::reset_dos();
  return 0;
}
