#include "platform/printers.h"

#include <string>

#include "platform/rt_error.h"

namespace fs = std::filesystem;

namespace ts {

Printers::Printers() {
  for (int port = 1; port <= 3; ++port)
    sinks_[slot(port)] = fs::absolute("lpt" + std::to_string(port) + ".out");
}

std::size_t Printers::slot(int port) {
  if (port < 1 || port > 3) raise_error(68, "LPT" + std::to_string(port));
  return static_cast<std::size_t>(port - 1);
}

void Printers::set_sink(int port, const fs::path& file) {
  const std::size_t i = slot(port);
  open_[i].close();
  sinks_[i] = fs::absolute(file);
}

const fs::path& Printers::sink(int port) const {
  return sinks_[slot(port)];
}

void Printers::write(int port, std::string_view bytes) {
  const std::size_t i = slot(port);
  if (!open_[i].is_open()) {
    try {
      open_[i] = HostFile::open(sinks_[i], HostFile::Access::append, true, false);
    } catch (const RuntimeError&) {
      raise_error(68, sinks_[i].string());
    }
  }
  try {
    open_[i].append(bytes);
  } catch (const RuntimeError&) {
    raise_error(57, sinks_[i].string());
  }
}

void Printers::close_all() {
  for (auto& f : open_) f.close();
}

}  // namespace ts
