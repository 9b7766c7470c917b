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

// Reads the state file into the store and the sections; a missing file gives a fresh block.
// StateError when the file cannot be read or used, or is larger than kMaxStateFileBytes (nothing
// is changed then but the store).
// Returns the file's object as read (null for a missing file), whose order a save can keep.
json::Value load_state_file(const std::filesystem::path& path, StateStore& store,
                            std::span<const StateSection> sections);

// Writes the state file in one step (a new file replaces the old), with mode 0600: it holds a
// client's return. Members and entries that `order` (a loaded file) holds come in its order, so
// that a file read and written back unchanged keeps its bytes. StateError when it cannot be
// written.
void save_state_file(const std::filesystem::path& path, const StateStore& store,
                     std::span<const StateSection> sections, const json::Value& order = {});

}  // namespace ts
