// Printer ports LPT1 to LPT3: each writes raw bytes, untranslated, to a sink file on the host,
// appended to (default "lptN.out" in the current folder). A port outside 1-3 is error 68.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/host_file.h"

namespace ts {

class Printers {
 public:
  Printers();  // default sinks in the current folder

  void set_sink(int port, const std::filesystem::path& file);
  const std::filesystem::path& sink(int port) const;
  // The sink is opened at the first write (68 when it cannot be); the bytes collect in memory
  // and reach it in one write when enough are there and at flush(); a failed write raises 57
  // and keeps the bytes.
  void write(int port, std::string_view bytes);
  void flush();
  void flush(int port);
  void close_all();  // flushed as far as it goes; sinks are opened again on the next write

 private:
  static std::size_t slot(int port);
  void flush_slot(std::size_t i);
  std::array<std::filesystem::path, 3> sinks_;
  std::array<HostFile, 3> open_;
  std::array<std::string, 3> pending_;
};

}  // namespace ts
