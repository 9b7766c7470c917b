// Fuzz target of the state-file loader. The input is a state file's text. Whatever it holds, the
// loader either refuses it with a StateError or takes it; a text it takes is written back, in
// the order of the text it was read from as a save does, and that file must load again to the
// same block. The run time's sections ("$files", "$screen") are read the same way (their
// restore, which opens files, is not run here).
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "common/state_block.h"
#include "common/state_json.h"
#include "platform/json.h"
#include "platform/platform_state.h"
#include "tests/fuzz/fuzz_entry.h"

namespace {

void check(bool ok, const char* what) {
  if (ok) return;
  std::fprintf(stderr, "state file fuzz: %s\n", what);
  std::abort();
}

template <class Read, class Write>
void round_trip_section(const ts::json::Value* value, Read read, Write write) {
  if (!value) return;
  try {
    const auto first = read(*value);
    const ts::json::Value written = ts::json::parse(ts::json::write(write(first)));
    check(read(written) == first, "a section does not read back as written");
  } catch (const ts::StateError&) {
  }
}

}  // namespace

TS_FUZZ_TARGET(fuzz_state_json) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  ts::json::Value root;
  try {
    root = ts::json::parse(text);
  } catch (const ts::json::Error&) {
    return 0;
  }
  if (root.is_object()) {
    round_trip_section(root.find("$files"), ts::dos_state_from_json, ts::dos_state_to_json);
    round_trip_section(root.find("$screen"), ts::screen_state_from_json, ts::screen_state_to_json);
  }
  ts::StateBlock block;
  try {
    ts::state_from_json(root, block);
  } catch (const ts::StateError&) {
    return 0;
  }
  const std::string written = ts::json::write(ts::state_to_json(block));
  const std::string ordered =
      ts::json::write(ts::json::in_order_of(ts::state_to_json(block), root));
  for (const std::string& file : {written, ordered}) {
    ts::StateBlock again;
    try {
      ts::state_from_json(ts::json::parse(file), again);
    } catch (const ts::StateError&) {
      check(false, "a written block does not load");
    } catch (const ts::json::Error&) {
      check(false, "a written block is not JSON");
    }
    check(ts::json::write(ts::state_to_json(again)) == written, "a block does not read back");
  }
  return 0;
}
