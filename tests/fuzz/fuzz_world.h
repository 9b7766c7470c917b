// What the fuzz targets of files on disk share: a folder of this process mapped as drive C:, the
// input cut into the files a reader finds there, and a read that must end in its result or a
// numbered run-time error with every file closed again.
#pragma once

#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "common/reset_all.h"
#include "common/state_block.h"
#include "common/state_json.h"
#include "platform/dos.h"
#include "platform/json.h"
#include "platform/key.h"
#include "platform/keyboard.h"
#include "platform/rt_error.h"

namespace ts::fuzz {

namespace fs = std::filesystem;

// Answers every wait for a key with the same key.
class SameKey : public KeySource {
 public:
  explicit SameKey(std::uint8_t key) : key_(key) {}
  std::optional<Key> poll() override { return std::nullopt; }
  Key wait() override { return Key::ch(key_); }

 private:
  std::uint8_t key_;
};

// The folder of drive C:, made once per process and removed at its exit.
inline const fs::path& folder() {
  static const fs::path dir = [] {
    fs::path d = fs::temp_directory_path() / ("ts-fuzz-" + std::to_string(::getpid()));
    fs::create_directories(d);
    std::atexit([] { fs::remove_all(folder()); });
    return d;
  }();
  return dir;
}

// Takes a 2-byte length (little-endian) and that many bytes (fewer when the input ends).
inline std::span<const std::uint8_t> take(std::span<const std::uint8_t>& input) {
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

// The first byte of the input (0 when it is empty), taken off.
inline unsigned take_byte(std::span<const std::uint8_t>& input) {
  if (input.empty()) return 0;
  const unsigned b = input[0];
  input = input.subspan(1);
  return b;
}

// Makes `name` (a path under drive C:'s folder) hold `bytes`, or removes it.
inline void place(std::string_view name, bool exists, std::span<const std::uint8_t> bytes) {
  const fs::path path = folder() / name;
  fs::remove(path);
  if (!exists) return;
  fs::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

// Every service back to its start, drive C: current, printers into files, every key `key`, and
// the members of the state block that a JSON text of the state file names.
inline void fresh_world(std::string_view members = "{}", std::uint8_t key = keys::kEnter) {
  reset_all();
  for (const auto& entry : fs::directory_iterator(folder())) fs::remove_all(entry.path());
  dos().drives().clear();
  dos().drives().map('C', folder());
  dos().drives().set_current_drive('C');
  for (int port = 1; port <= 3; ++port)
    dos().printers().set_sink(port, folder() / ("lpt" + std::to_string(port) + ".out"));
  keyboard().set_source(std::make_unique<SameKey>(key));
  state_from_json(json::parse(members), state());
}

// How a reader leaves its files after a numbered error.
enum class OnError {
  closes,       // every file closed again: a caller may trap the error and go on
  leaves_open,  // left to the program's end, which closes every file
};

// Runs a read; a numbered error ends it as it should. No file may stay open after it, unless
// the reader leaves that to its program's end on an error.
template <class Read>
void run(const char* target, Read read, OnError on_error = OnError::closes) {
  int error = 0;
  try {
    read();
  } catch (const RuntimeError& e) {
    error = e.number();
  }
  const auto open = dos().snapshot().files;
  if (!open.empty() && (error == 0 || on_error == OnError::closes)) {
    std::fprintf(stderr, "%s fuzz: file %d left open after error %d\n", target, open[0].number,
                 error);
    std::abort();
  }
}

}  // namespace ts::fuzz
