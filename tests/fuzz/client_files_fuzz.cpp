// Fuzz target of the client files a first pass reads: the overflow file (.OVF) and list table
// (.LST) of the walk over list 53, and the recalculation stamp (.CLC) the dispatcher reads.
// An input is:
//   byte 0      bit 0: the .OVF exists, bit 1: the .LST exists, bit 2: the .CLC exists
//   bytes 1-2   length n of the .OVF (little-endian), then its n bytes
//   2 bytes     length m of the .LST, then its m bytes
//   rest        the .CLC
// The files go on drive C: in a folder of this process. Each read ends in its result or a
// numbered run-time error, with every file closed again; a "List Reference Error" box is
// answered with Enter.
#include <span>

#include "calc/dispatcher/dispatcher.h"
#include "calc/first_pass/first_pass.h"
#include "common/state_block.h"
#include "tests/fuzz/fuzz_entry.h"
#include "tests/fuzz/fuzz_world.h"

TS_FUZZ_TARGET(fuzz_client_files) {
  using namespace ts::fuzz;
  std::span<const std::uint8_t> input(data, size);
  const unsigned flags = take_byte(input);
  const auto ovf = take(input);
  const auto lst = take(input);
  fresh_world();
  ts::state().CLIENTBASE = "C:\\AB00001C";
  place("AB00001C.OVF", (flags & 1) != 0, ovf);
  place("AB00001C.LST", (flags & 2) != 0, lst);
  place("AB00001C.CLC", (flags & 4) != 0, input);
  run("client files", [] { ts::total_capital_gain_list(); });
  run("client files", [] { ts::read_clc_stamp(ts::clc_file_name(ts::state())); });
  ts::reset_dos();
  return 0;
}
