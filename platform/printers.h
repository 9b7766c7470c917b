// Printer ports LPT1 to LPT3: each writes raw bytes, untranslated, to a sink file on the host,
// appended to (default "lptN.out" in the current folder). A port outside 1-3 is error 68.
#pragma once

#include <array>
#include <filesystem>
#include <string_view>

#include "platform/host_file.h"

namespace ts {

class Printers {
 public:
  Printers();  // default sinks in the current folder

  void set_sink(int port, const std::filesystem::path& file);
  const std::filesystem::path& sink(int port) const;
  void write(int port, std::string_view bytes);
  void close_all();  // sinks are opened again on the next write

 private:
  static std::size_t slot(int port);
  std::array<std::filesystem::path, 3> sinks_;
  std::array<HostFile, 3> open_;
};

}  // namespace ts
