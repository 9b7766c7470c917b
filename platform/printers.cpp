/*
 * Bytes for a port gather in memory and go to its host file in blocks. write() opens the sink on
 * demand and adds to the pending bytes; flush_slot() hands them over once 65536 or more are
 * waiting, at flush(), before a sink changes and at close_all(). Three parallel arrays, indexed by
 * slot(), hold the path, the open file and the pending bytes of each port.
 */
#include "platform/printers.h"

#include <exception>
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

namespace {
constexpr std::size_t kPrinterBuffer = 1 << 16;
}

void Printers::set_sink(int port, const fs::path& file) {
  const std::size_t i = slot(port);
  // The pending bytes belong to the old sink; if they cannot be written, error 57 leaves the old
  // path and file in place.
  flush_slot(i);
  open_[i].close();
  sinks_[i] = fs::absolute(file);
}

const fs::path& Printers::sink(int port) const {
  return sinks_[slot(port)];
}

void Printers::write(int port, std::string_view bytes) {
  const std::size_t i = slot(port);
  // The sink is opened at the first write, so that a printer that cannot be reached is the
  // error of that write.
  if (!open_[i].is_open()) {
    try {
      open_[i] = HostFile::open(sinks_[i], HostFile::Access::append, true, false);
    } catch (const RuntimeError&) {
      raise_error(68, sinks_[i].string());
    }
  }
  pending_[i].append(bytes);
  if (pending_[i].size() >= kPrinterBuffer) flush_slot(i);
}

void Printers::flush_slot(std::size_t i) {
  if (pending_[i].empty()) return;
  try {
    open_[i].append(pending_[i]);
  } catch (const RuntimeError&) {
    raise_error(57, sinks_[i].string());
  }
  pending_[i].clear();
}

void Printers::flush(int port) {
  flush_slot(slot(port));
}

void Printers::flush() {
  std::exception_ptr first;
  for (std::size_t i = 0; i < pending_.size(); ++i) {
    try {
      flush_slot(i);
    } catch (const RuntimeError&) {
      // Held back so that one failing port does not keep the ports after it from being flushed.
      if (!first) first = std::current_exception();
    }
  }
  if (first) std::rethrow_exception(first);
}

void Printers::close_all() {
  try {
    flush();
  } catch (const RuntimeError&) {
    // nothing more can be done for the sink
  }
  for (auto& f : open_) f.close();
  // Bytes that could not be flushed are dropped, or they would come out with the next write.
  for (auto& p : pending_) p.clear();
}

}  // namespace ts
