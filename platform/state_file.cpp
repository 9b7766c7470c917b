/*
 * Carries a run's state between a JSON file on disk and the store and sections in memory. Loading
 * parses the file, takes each section's key out of the root object, and hands the rest to the
 * store before the sections get their values. Saving runs the other way: the store's object gets
 * the section values added, is put in the order of the object once read, and goes out through a
 * staged temporary file. Saving resolves the path itself, so a caller may pass a link. Failures of
 * the file, the parser, the store or a section come out as StateError with the path in front.
 */
#include "platform/state_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <string>

#include "platform/staged_save.h"

namespace ts {

namespace {
std::string describe(const std::filesystem::path& path, std::string_view what) {
  return path.string() + ": " + std::string(what);
}

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The end of a chain of symbolic links (at most 40, as the system follows), which may be a name
// that does not exist yet.
std::filesystem::path follow_links(std::filesystem::path path) {
  namespace fs = std::filesystem;
  // The count is tested only once another link is found, so a chain of exactly 40 links still
  // resolves and the 41st link throws.
  for (int hops = 0;; ++hops) {
    std::error_code ec;
    // The error code is not looked at: a missing name is simply not a symlink, so it ends the walk
    // and is returned.
    if (!fs::is_symlink(fs::symlink_status(path, ec))) return path;
    if (hops == 40) throw StateError(describe(path, std::strerror(ELOOP)));
    const fs::path link = fs::read_symlink(path, ec);
    if (ec) throw StateError(describe(path, ec.message()));
    // A relative link counts from the folder that holds it: /a/s pointing to ../b/s becomes
    // /a/../b/s.
    path = link.is_absolute() ? link : path.parent_path() / link;
  }
}
}  // namespace

std::filesystem::path state_file_target(const std::filesystem::path& given) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path path = fs::absolute(given, ec);
  if (ec) throw StateError(describe(given, ec.message()));
  fs::path target;
  struct stat st {};
  // stat follows links, so the type and the name count tested here are those of the final file.
  if (::stat(path.c_str(), &st) == 0) {
    if (!S_ISREG(st.st_mode)) throw StateError(describe(given, "not a regular file"));
    // The lock goes by name: a second name of the file would let a second run in.
    if (st.st_nlink > 1) {
      throw StateError(describe(given, "the file has " + std::to_string(st.st_nlink) +
                                           " names (hard links); a state file must have one"));
    }
    target = fs::canonical(path, ec);
    if (ec) throw StateError(describe(given, ec.message()));
  } else if (errno == ENOENT) {
    // A new state file, or a link to one that does not exist yet: its folder must exist.
    const fs::path end = follow_links(path);
    // Only the folder is made canonical, because canonical fails on a last name that does not
    // exist.
    const fs::path folder = fs::canonical(end.parent_path(), ec);
    if (ec || !fs::is_directory(folder, ec)) {
      throw StateError(
          describe(given, "its folder " + end.parent_path().string() + " does not exist"));
    }
    target = folder / end.filename();
  } else {
    throw StateError(describe(given, std::strerror(errno)));
  }
  // Creating and renaming names in a folder needs both write and search permission on it.
  if (::access(target.parent_path().c_str(), W_OK | X_OK) != 0) {
    throw StateError(describe(given, "its folder " + target.parent_path().string() +
                                         " cannot be written: " + std::strerror(errno)));
  }
  return target;
}

LoadedStateFile load_state_file(const std::filesystem::path& path, StateStore& store,
                                std::span<const StateSection> sections) {
  store.clear();
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) {
    // exists gives false for a missing file and for a failed look alike; only the error code tells
    // them apart.
    if (ec) throw StateError(describe(path, ec.message()));
    return {};
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) throw StateError(describe(path, "cannot be read"));
  // Read through a bounded buffer, so that a file that is not a regular file (a device or a
  // pipe, which has no size to check first) is refused at the limit too.
  std::string text;
  std::array<char, 65536> chunk;
  // The last, short read fails the stream yet still delivers bytes, hence the gcount test: 70000
  // bytes come as 65536, then 4464, then 0, which ends the loop.
  while (in.read(chunk.data(), chunk.size()) || in.gcount() > 0) {
    text.append(chunk.data(), static_cast<std::size_t>(in.gcount()));
    if (text.size() > kMaxStateFileBytes) {
      throw StateError(
          describe(path, "larger than " + std::to_string(kMaxStateFileBytes >> 20) + " MiB"));
    }
  }
  // Reaching the end also sets the fail bit, so only the bad bit means a read error.
  if (in.bad()) throw StateError(describe(path, "cannot be read"));
  LoadedStateFile loaded;
  if (text.starts_with(kByteOrderMark)) {
    loaded.byte_order_mark = true;
    text.erase(0, kByteOrderMark.size());
  }

  json::Value root;
  try {
    root = json::parse(text);
  } catch (const json::Error& e) {
    throw StateError(describe(path, e.what()));
  }
  if (!root.is_object()) throw StateError(describe(path, "not a JSON object"));
  // Copied before the sections' keys are taken out, so that the order kept for a save includes
  // them.
  loaded.as_read = root;

  std::vector<std::pair<const StateSection*, json::Value>> claimed;
  for (const StateSection& section : sections) {
    if (json::Value* v = root.find(section.key)) {
      claimed.emplace_back(&section, std::move(*v));
      root.erase(section.key);
    }
  }
  try {
    store.load(root);
    for (auto& [section, value] : claimed) section->load(value);
  } catch (const StateError& e) {
    throw StateError(describe(path, e.what()));
  }
  return loaded;
}

void save_state_file(const std::filesystem::path& path, const StateStore& store,
                     std::span<const StateSection> sections, const LoadedStateFile& as_read) {
  json::Value root = store.save();
  for (const StateSection& section : sections) {
    json::Value v = section.save();
    if (!v.is_null()) root.set(section.key, std::move(v));
  }
  std::string text = json::write(json::in_order_of(std::move(root), as_read.as_read));
  if (as_read.byte_order_mark) text.insert(0, kByteOrderMark);

  const std::filesystem::path target = state_file_target(path);
  StagedTemp temp;
  // On a throw from here on, the destructor of `temp` removes a new file that has not been
  // renamed.
  if (const int err = StagedTemp::create(target, 0600, temp); err != 0)
    throw StateError(describe(target.parent_path(), std::strerror(err)));
  if (const int err = temp.write_and_sync(text); err != 0)
    throw StateError(describe(path, std::strerror(err)));
  if (const int err = temp.commit(target); err != 0)
    throw StateError(describe(path, std::strerror(err)));
}

}  // namespace ts
