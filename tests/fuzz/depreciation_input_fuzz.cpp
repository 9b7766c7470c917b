// Fuzz target of the depreciation input definition ("CDINP95.DAT") and the depreciation input
// file it lays out, read as the calculation passes read it (every field of every record), as the
// Form 990 loader takes the record of a copy and as the Form 1041 pages look up an activity. An
// input is:
//   byte 0      the copy number (COPYNO) the Form 990 loader reads
//   2 bytes     length of the definition (little-endian), then its bytes
//   rest        the depreciation input file
#include <span>

#include "calc/depreciation_input/depreciation_input.h"
#include "common/state_block.h"
#include "depreciation/asset_record/asset_record.h"
#include "loaders1041/depreciation_pages/depreciation_pages.h"
#include "loaders990/second_loader/second_loader.h"
#include "tests/fuzz/fuzz_entry.h"
#include "tests/fuzz/fuzz_world.h"

TS_FUZZ_TARGET(fuzz_depreciation_input) {
  using namespace ts::fuzz;
  std::span<const std::uint8_t> input(data, size);
  const unsigned copy = take_byte(input);
  fresh_world(R"({"RETTYPE": "C", "TAXYEAR": "95", "DEPRFILE": "C:\\AB00001C.DEP"})");
  ts::state().COPYNO = static_cast<std::int16_t>(copy);
  place("CDINP95.DAT", true, take(input));
  place("AB00001C.DEP", true, input);
  run("depreciation input", [] {
    const ts::DepreciationDefinition def = ts::load_depreciation_definition(0);
    ts::DepreciationRecords records(def, 0, def.last_field);
    for (std::int32_t r = 1; r <= records.count(); ++r) {
      records.read(r);
      for (int j = 0; j <= def.last_field; ++j) records.amount(j);
    }
  });
  run("depreciation input", [] {
    ts::DepreciationInputRecord record(ts::DepreciationInputRecord::Values::kept);
    ts::read_copy_record(record);
  });
  run("depreciation input", [] {
    ts::DepreciationInputRecord record(ts::DepreciationInputRecord::Values::erased);
    if (record.find(ts::activity_code('A', 0))) ts::input_text(0);
  });
  ts::reset_dos();
  return 0;
}
