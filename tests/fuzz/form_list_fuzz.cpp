// Fuzz target of a return type's form list ("F00prtS.dat", or "F00prt.dat" with SETUP(71) "F"),
// which the print front-ends load into the form table and their selection list. An input is:
//   byte 0      the build FKEM, BKEM or NKEM by its value modulo 3 (bits 0-1); bit 2: SYSFLAG
//               -1 (the rules decide), else 0; bit 3: a batch print (NEXTACT 666); bit 4: the
//               full list
//   rest        the form list
#include <span>

#include "common/state_block.h"
#include "printctl/form_list/form_list.h"
#include "tests/fuzz/fuzz_entry.h"
#include "tests/fuzz/fuzz_world.h"

TS_FUZZ_TARGET(fuzz_form_list) {
  using namespace ts::fuzz;
  std::span<const std::uint8_t> input(data, size);
  const unsigned flags = take_byte(input);
  const auto build = static_cast<ts::PrintBuild>((flags & 3) % 3);
  fresh_world(build == ts::PrintBuild::fkem   ? R"({"RETTYPE": "F"})"
              : build == ts::PrintBuild::bkem ? R"({"RETTYPE": "B"})"
                                              : R"({"RETTYPE": "N"})");
  auto& s = ts::state();
  s.SYSFLAG = (flags & 4) != 0 ? -1 : 0;
  if ((flags & 8) != 0) s.NEXTACT = 666;
  if ((flags & 16) != 0) s.SETUP(71) = "F";
  place(s.RETTYPE + ((flags & 16) != 0 ? "00prt.dat" : "00prtS.dat"), true, input);
  run("form list", [build] {
    ts::SelectionList selection;
    ts::FORMLIST(build, selection);
  });
  ts::reset_dos();
  return 0;
}
