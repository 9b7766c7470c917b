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
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "calc/dispatcher/dispatcher.h"
#include "calc/first_pass/first_pass.h"
#include "common/reset_all.h"
#include "common/state_block.h"
#include "platform/dos.h"
#include "platform/key.h"
#include "platform/keyboard.h"
#include "platform/rt_error.h"
#include "tests/fuzz/fuzz_entry.h"

namespace {

namespace fs = std::filesystem;

class EnterKeys : public ts::KeySource {
 public:
  std::optional<ts::Key> poll() override { return std::nullopt; }
  ts::Key wait() override { return ts::Key::ch(ts::keys::kEnter); }
};

const fs::path& folder() {
  static const fs::path dir = [] {
    fs::path d = fs::temp_directory_path() / ("ts-fuzz-client-files-" + std::to_string(::getpid()));
    fs::create_directories(d);
    std::atexit([] { fs::remove_all(folder()); });
    return d;
  }();
  return dir;
}

// Takes a 2-byte length and that many bytes (fewer when the input ends).
std::span<const std::uint8_t> take(std::span<const std::uint8_t>& input) {
  std::size_t n = 0;
  if (input.size() >= 2) {
    n = input[0] | (std::size_t{input[1]} << 8);
    input = input.subspan(2);
  } else {
    input = {};
  }
  n = std::min(n, input.size());
  const auto part = input.first(n);
  input = input.subspan(n);
  return part;
}

void place(const char* name, bool exists, std::span<const std::uint8_t> bytes) {
  const fs::path path = folder() / name;
  fs::remove(path);
  if (!exists) return;
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

void fresh_world() {
  ts::reset_all();
  ts::dos().drives().clear();
  ts::dos().drives().map('C', folder());
  ts::dos().drives().set_current_drive('C');
  for (int port = 1; port <= 3; ++port)
    ts::dos().printers().set_sink(port, folder() / ("lpt" + std::to_string(port) + ".out"));
  ts::keyboard().set_source(std::make_unique<EnterKeys>());
  ts::state().CLIENTBASE = "C:\\AB00001C";
}

template <class Read>
void run(Read read) {
  try {
    read();
  } catch (const ts::RuntimeError&) {
    // a numbered error ends the program, as it should
  }
  if (!ts::dos().snapshot().files.empty()) {
    std::fprintf(stderr, "client files fuzz: a file was left open\n");
    std::abort();
  }
}

}  // namespace

TS_FUZZ_TARGET(fuzz_client_files) {
  std::span<const std::uint8_t> input(data, size);
  const unsigned flags = input.empty() ? 0 : input[0];
  if (!input.empty()) input = input.subspan(1);
  const auto ovf = take(input);
  const auto lst = take(input);
  fresh_world();
  place("AB00001C.OVF", (flags & 1) != 0, ovf);
  place("AB00001C.LST", (flags & 2) != 0, lst);
  place("AB00001C.CLC", (flags & 4) != 0, input);
  run([] { ts::total_capital_gain_list(); });
  run([] { ts::read_clc_stamp(ts::clc_file_name(ts::state())); });
  ts::reset_dos();
  return 0;
}
