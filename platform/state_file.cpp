#include "platform/state_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <string>

namespace ts {

namespace {
std::string describe(const std::filesystem::path& path, std::string_view what) {
  return path.string() + ": " + std::string(what);
}

void write_all(int fd, std::string_view data, const std::filesystem::path& path) {
  while (!data.empty()) {
    ssize_t n = ::write(fd, data.data(), data.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      throw StateError(describe(path, std::strerror(errno)));
    }
    data.remove_prefix(static_cast<std::size_t>(n));
  }
}
}  // namespace

json::Value load_state_file(const std::filesystem::path& path, StateStore& store,
                            std::span<const StateSection> sections) {
  store.clear();
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) {
    if (ec) throw StateError(describe(path, ec.message()));
    return {};
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) throw StateError(describe(path, "cannot be read"));
  // Read through a bounded buffer, so that a file that is not a regular file (a device or a
  // pipe, which has no size to check first) is refused at the limit too.
  std::string text;
  std::array<char, 65536> chunk;
  while (in.read(chunk.data(), chunk.size()) || in.gcount() > 0) {
    text.append(chunk.data(), static_cast<std::size_t>(in.gcount()));
    if (text.size() > kMaxStateFileBytes) {
      throw StateError(
          describe(path, "larger than " + std::to_string(kMaxStateFileBytes >> 20) + " MiB"));
    }
  }
  if (in.bad()) throw StateError(describe(path, "cannot be read"));

  json::Value root;
  try {
    root = json::parse(text);
  } catch (const json::Error& e) {
    throw StateError(describe(path, e.what()));
  }
  if (!root.is_object()) throw StateError(describe(path, "not a JSON object"));
  json::Value as_read = root;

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
  return as_read;
}

void save_state_file(const std::filesystem::path& path, const StateStore& store,
                     std::span<const StateSection> sections, const json::Value& order) {
  json::Value root = store.save();
  for (const StateSection& section : sections) {
    json::Value v = section.save();
    if (!v.is_null()) root.set(section.key, std::move(v));
  }
  std::string text = json::write(json::in_order_of(std::move(root), order));

  std::filesystem::path temp = path;
  temp += ".tmp";
  ::unlink(temp.c_str());
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) throw StateError(describe(temp, std::strerror(errno)));
  try {
    write_all(fd, text, temp);
  } catch (...) {
    ::close(fd);
    ::unlink(temp.c_str());
    throw;
  }
  if (::close(fd) != 0 || ::rename(temp.c_str(), path.c_str()) != 0) {
    std::string why = std::strerror(errno);
    ::unlink(temp.c_str());
    throw StateError(describe(path, why));
  }
}

}  // namespace ts
