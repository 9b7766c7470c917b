/*
 * Turns a parsed command line into the state of the shared platform services for one run, and
 * writes the final screen files afterwards. start() resets the services, maps drives and printers,
 * tests the output destinations, then chooses between scripted keys with a virtual clock and a
 * real terminal. The settings live behind dos(), keyboard() and clock(), outside the session
 * object, which keeps only the options and the terminal. finish() belongs after the programs have
 * run, since it dumps whatever the screen holds at that moment.
 */
#include "programs/cli/platform_setup.h"

#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "platform/clock.h"
#include "platform/console.h"
#include "platform/dos.h"
#include "platform/key_script.h"
#include "platform/keyboard.h"
#include "platform/rt_error.h"
#include "platform/screen.h"

namespace ts {

namespace {
// Each default stands in on its own when the clock is virtual: --date without --time still starts
// at 12:00:00.
constexpr const char* kDefaultDate = "01-01-1996";
constexpr const char* kDefaultTime = "12:00:00";

// A keys file is at most as large as a state file may be.
constexpr std::size_t kMaxKeysFileBytes = std::size_t{16} << 20;

// Reads a whole file, through a bounded buffer so that a device or a pipe stops at the limit
// too; false when it cannot be read, with `too_large` set when it is past the limit.
bool read_file(const std::string& path, std::string& out, bool& too_large) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::array<char, 65536> chunk;
  // The last read usually comes up short and fails, yet its bytes count. A file of 70000 bytes
  // gives 65536, then a failed read with gcount 4464 that is still appended, then 0, which ends
  // the loop.
  while (in.read(chunk.data(), chunk.size()) || in.gcount() > 0) {
    out.append(chunk.data(), static_cast<std::size_t>(in.gcount()));
    // Tested after each chunk, so `out` passes the limit by at most one chunk; a file of exactly
    // 16 MiB is accepted.
    if (out.size() > kMaxKeysFileBytes) {
      too_large = true;
      return false;
    }
  }
  // End of file also sets the fail bit, so only the bad bit tells a real read error.
  return !in.bad();
}

// Whether a file the run writes at its end can be written: an existing file that is no folder
// and can be opened for writing, or a new name in an existing folder that can be written.
std::string unwritable_reason(const std::string& file) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path path = file;
  if (fs::exists(path, ec)) {
    if (fs::is_directory(path, ec)) return "it is a folder";
    // Asking with access() leaves the existing file untouched, where opening it for output would
    // empty it before the run.
    if (::access(path.c_str(), W_OK) != 0) return std::strerror(errno);
    return {};
  }
  // A bare name such as "out.txt" has no parent path, so the current folder is the one tested.
  const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
  if (!fs::is_directory(folder, ec)) return "no folder " + folder.string();
  // Creating a name in a folder takes both write and search permission on it.
  if (::access(folder.c_str(), W_OK | X_OK) != 0) return std::strerror(errno);
  return {};
}

bool write_file(const std::filesystem::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  return static_cast<bool>(out);
}
}  // namespace

std::unique_ptr<PlatformSession> PlatformSession::start(const CommandLine& line,
                                                        std::string& error) {
  // The resets come before the options, which would otherwise be laid over the settings of an
  // earlier run.
  reset_dos();
  reset_console();
  for (const auto& [letter, folder] : line.drives) {
    std::error_code ec;
    // The option is rebuilt as text: letter C and folder /data become "C=/data".
    if (!std::filesystem::is_directory(folder, ec) ||
        !dos().set_drive_option(std::string(1, letter) + "=" + folder)) {
      error = std::string("--drive ") + letter + ": no folder " + folder;
      return nullptr;
    }
  }
  for (const auto& [port, file] : line.printers) {
    if (!dos().set_lpt_option(std::to_string(port) + "=" + file)) {
      error = "--lpt " + std::to_string(port) + ": cannot use " + file;
      return nullptr;
    }
  }

  // These files are written only in finish(), so a bad destination is refused here, before the
  // programs do their work.
  for (const auto& [option, file] : {std::pair{"--screen", line.screen_file},
                                     std::pair{"--screen-attrs", line.screen_attrs_file}}) {
    if (!file) continue;
    if (const std::string why = unwritable_reason(*file); !why.empty()) {
      error = std::string(option) + ": cannot write " + *file + ": " + why;
      return nullptr;
    }
  }
  if (line.screens_dir) {
    std::error_code ec;
    std::filesystem::create_directories(*line.screens_dir, ec);
    // The folder's state decides, not the result of create_directories, which is also false when
    // the folder already exists.
    if (!std::filesystem::is_directory(*line.screens_dir, ec) ||
        ::access(line.screens_dir->c_str(), W_OK | X_OK) != 0) {
      error = "--screens: cannot use the folder " + *line.screens_dir;
      return nullptr;
    }
  }

  auto session = std::make_unique<PlatformSession>(line);
  std::optional<std::string> script = line.keys;
  // A keys file replaces the keys given by --keys when both are present.
  if (line.keys_file) {
    std::string text;
    bool too_large = false;
    if (!read_file(*line.keys_file, text, too_large)) {
      error = "--keys-file: " + (too_large ? *line.keys_file + " is larger than " +
                                                 std::to_string(kMaxKeysFileBytes >> 20) + " MiB"
                                           : "cannot read " + *line.keys_file);
      return nullptr;
    }
    script = text;
  }
  // With neither keys nor a terminal an empty script is used, so a program that waits for a key
  // ends the run instead of blocking.
  if (script || !terminal_available()) {
    ParsedScript parsed = parse_key_script(script.value_or(""));
    if (!parsed.ok()) {
      error = "scripted keys: " + parsed.error;
      return nullptr;
    }
    keyboard().use_script(std::move(parsed.items));
    clock().set_virtual(line.date.value_or(kDefaultDate), line.time.value_or(kDefaultTime));
  } else {
    try {
      session->terminal_.emplace();
    } catch (const RuntimeError&) {
      error = "the terminal cannot be used";
      return nullptr;
    }
  }

  if (line.screens_dir) {
    std::filesystem::path dir = *line.screens_dir;
    // The hook owns its copy of the folder and its counter, so numbering starts at screen-0001.txt
    // in each session.
    keyboard().set_wait_hook([dir, count = 0]() mutable {
      char name[32];
      std::snprintf(name, sizeof name, "screen-%04d.txt", ++count);
      write_file(dir / name, screen().dump_text());
    });
  }
  return session;
}

// The hook sits in the shared keyboard and would outlive the session; this also covers a session
// dropped without finish().
PlatformSession::~PlatformSession() {
  keyboard().set_wait_hook(nullptr);
}

std::string PlatformSession::finish() {
  // The terminal goes back first, so a failed dump below cannot leave it held.
  terminal_.reset();
  keyboard().set_wait_hook(nullptr);
  if (line_.screen_file && !write_file(*line_.screen_file, screen().dump_text())) {
    return "--screen: cannot write " + *line_.screen_file;
  }
  if (line_.screen_attrs_file && !write_file(*line_.screen_attrs_file, screen().dump_attrs())) {
    return "--screen-attrs: cannot write " + *line_.screen_attrs_file;
  }
  return {};
}

}  // namespace ts
