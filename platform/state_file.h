// The state file: one JSON object that carries the shared state block and the run time's own
// state (open files, screen, keyboard buffer) from one invocation to the next.
//
// The block is known here only through `StateStore`; each platform service that keeps state
// adds a `StateSection` under a key of its own ("$files", "$screen", "$keys"). Keys that neither
// claims are the store's to keep (it carries unknown keys through unchanged).
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <stdexcept>
#include <string>

#include "platform/json.h"

namespace ts {

// A state file that cannot be used: malformed, or a member of the wrong type or out of bounds.
// The message names the member.
class StateError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class StateStore {
 public:
  virtual ~StateStore() = default;
  // Back to a fresh block.
  virtual void clear() = 0;
  // Takes every member of `object` (those of the sections removed); StateError when one is bad.
  virtual void load(const json::Value& object) = 0;
  // The block as an object.
  virtual json::Value save() const = 0;
};

struct StateSection {
  std::string key;
  std::function<json::Value()> save;  // a null value leaves the key out
  std::function<void(const json::Value&)> load;
};

// Largest state file read (a full return takes about a megabyte), so that a file made elsewhere
// cannot make a run take gigabytes.
inline constexpr std::uintmax_t kMaxStateFileBytes = std::uintmax_t{16} << 20;

// The file a state path stands for: symbolic links followed to their end, so that a save
// replaces the linked file (in its own folder) rather than the link. The target must be a
// regular file, or a missing name in an existing folder; either way its folder must be one this
// process can write (the save puts a new file there), and an existing file must have one name
// (the lock goes by name: a hard link would take a second lock). StateError naming the path
// otherwise: a device, a pipe or a folder is never read nor replaced as a state file.
std::filesystem::path state_file_target(const std::filesystem::path& path);

// A state file as read: its object (null for a missing file), whose order a save can keep, and
// whether it began with a UTF-8 byte-order mark (dropped on reading, written back on saving).
struct LoadedStateFile {
  json::Value as_read;
  bool byte_order_mark = false;
};

// Reads the state file into the store and the sections; a missing file gives a fresh block.
// StateError when the file cannot be read or used, or is larger than kMaxStateFileBytes (nothing
// is changed then but the store).
LoadedStateFile load_state_file(const std::filesystem::path& path, StateStore& store,
                                std::span<const StateSection> sections);

// Writes the state file in one step (a staged save, staged_save.h): a new file of its own beside
// the target (state_file_target), forced onto the disk, replaces the old one, and the folder is
// forced onto the disk. A new state file has mode 0600 (it holds a client's return); a replaced
// one keeps its mode, and its owner and group where the running user may.
// Members and entries that `as_read` (a loaded file) holds come in its order, so that a file
// read and written back unchanged keeps its bytes. StateError when it cannot be written; the old
// file is then left as it was.
void save_state_file(const std::filesystem::path& path, const StateStore& store,
                     std::span<const StateSection> sections, const LoadedStateFile& as_read = {});

}  // namespace ts
