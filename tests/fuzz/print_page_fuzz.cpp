// Fuzz target of the files the federal auto-load driver (STALVERO) reads for one form page: the
// page's field layout, its text page, its auto-load map, and the typed-variable layout and data
// file of the form's slot. An input is:
//   byte 0      bit 0: the field layout exists, bit 1: the text page, bit 2: the map, bit 3: the
//               slot's layout, bit 4: its data file
//   then, each as 2 bytes of length (little-endian) and its bytes: the field layout, the text
//   page, the map and the slot's layout; the rest is the slot's data file
// The page is copy 3 of page 1 of the 1120S return form, typed values in slot 1. An error goes
// to the error screen, which is answered with Esc: the driver then starts "BATCH".
#include <span>
#include <string>

#include "common/print_run.h"
#include "common/state_block.h"
#include "platform/runner.h"
#include "printctl/autoload/autoload.h"
#include "tests/fuzz/fuzz_entry.h"
#include "tests/fuzz/fuzz_world.h"

namespace {

constexpr const char* kPage = R"({"RETTYPE": "S", "TAXYEAR": "95", "CLIENTBASE": "CL",
  "FORMTAB": {"bounds": [0, 1], "1": {"FMCODE": "1120S", "FMPRTCODE": "S112", "FMLOADER": 2,
                                      "FMSLOT": 1}},
  "SELLIST": {"bounds": [0, 1], "1": {"SLCODE": "1120S"}},
  "PRTCTL": {"1": {"PCLISTPOS": 1, "PCPAGE": 1, "PCCOPY": 3}},
  "FILETAB": {"1": {"FTDATA": "S1.DAT", "FTLAYOUT": "S1.LAY"}},
  "CHANNELS": {"1": {"CHFILE": "CL.ST1"}}})";

// Makes the file of a DOS name hold `bytes`, or removes it.
void place_dos(const std::string& name, bool exists, std::span<const std::uint8_t> bytes) {
  const auto path = ts::dos().host_path(name);
  ts::fuzz::place(ts::fuzz::fs::relative(path, ts::fuzz::folder()).string(), exists, bytes);
}

}  // namespace

TS_FUZZ_TARGET(fuzz_print_page) {
  using namespace ts::fuzz;
  std::span<const std::uint8_t> input(data, size);
  const unsigned flags = take_byte(input);
  fresh_world(kPage, ts::keys::kEsc);
  fs::create_directories(folder() / "dat");
  fs::create_directories(folder() / "vforms");
  // The page's file names, as the driver's own FORMSETUP makes them again.
  ts::JOBPARAMS();
  ts::FORMSETUP();
  const auto& s = ts::state();
  place_dos(s.LAYOUTFILE, (flags & 1) != 0, take(input));
  place_dos(s.TEXTFILE, (flags & 2) != 0, take(input));
  place_dos(s.MAPFILE, (flags & 4) != 0, take(input));
  place("S1.LAY", (flags & 8) != 0, take(input));
  place("S1.DAT", (flags & 16) != 0, input);
  run("print page", [] {
    try {
      ts::run_autoload_driver(ts::LoadFamily::f1120s);
    } catch (const ts::ProgramStart& next) {
      // The forms renderer or the page loader; after an error "BATCH", and the run's end closes
      // the files the error left open.
      if (next.name == "BATCH") ts::dos().close_all();
    }
    ts::CLOSELPT();
    // The field tables hold the fields FLDCOUNT counts.
    const auto& block = ts::state();
    if (block.FLDCOUNT < 0 || (block.FLDCOUNT > 0 && block.FLDVAL.ubound() < block.FLDCOUNT))
      __builtin_trap();
  });
  ts::reset_dos();
  return 0;
}
