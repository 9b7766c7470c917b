// Fuzz target of the client directory of a data directory: "CLIST.DIR" read, the list rebuilt
// from last year's client data files ("93" + six characters + ".QRX", the name in record 1 of a
// type N random file, else the first item of the text), sorted, and written back over the old
// file, whose lines of other prefixes and third columns are kept. An input is:
//   byte 0      bit 0: CLIST.DIR exists; bits 1-3: the number of client files (0 to 7);
//               bit 4: sort by ID, else by name
//   2 bytes     length of CLIST.DIR (little-endian), then its bytes
//   per client file: a byte whose low 3 bits pick its type letter (C S P F N B, and two files of
//               type N), then 2 bytes of length and its bytes
#include <span>
#include <string>

#include "common/state_block.h"
#include "tests/fuzz/fuzz_entry.h"
#include "tests/fuzz/fuzz_world.h"
#include "transfer/client_directory/client_directory.h"

TS_FUZZ_TARGET(fuzz_client_directory) {
  using namespace ts::fuzz;
  std::span<const std::uint8_t> input(data, size);
  const unsigned flags = take_byte(input);
  fresh_world();
  place("CLIST.DIR", (flags & 1) != 0, take(input));
  const unsigned files = (flags >> 1) & 7;
  for (unsigned k = 0; k < files; ++k) {
    const char type = "CSPFNBNN"[take_byte(input) & 7];
    place("930000" + std::to_string(k) + type + ".QRX", true, take(input));
  }
  if ((flags & 16) != 0) {  // the order by ID, which a SYSFLAG of -1 keeps
    ts::state().SYSFLAG = -1;
    ts::state().SORTORDER = "I";
  }
  run(
      "client directory",
      [] {
        std::int16_t total = 0;
        std::int16_t count = 0;
        ts::ClientList list;
        ts::ClientMarks marks;
        ts::READCLSB("C:\\CLIST.DIR", total, count, list, marks, "93");
        ts::FINDCLIB(list, count, "C:\\", "93");
        ts::QSORT(list, count);
        ts::WRITCLSB(list, "C:\\CLIST.DIR", count, "93");
      },
      ts::fuzz::OnError::leaves_open);
  ts::reset_dos();
  return 0;
}
