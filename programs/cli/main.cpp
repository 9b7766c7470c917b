// The multi-call binary: `taxsuite run NAME ...` or a program started by its own name.
#include <csignal>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "programs/cli/taxsuite_cli.h"
#include "programs/program_table.h"

int main(int argc, char** argv) {
  // A file-size limit makes a write fail (EFBIG), which the run time reports as a full disk,
  // instead of ending the process in the middle of a file.
  std::signal(SIGXFSZ, SIG_IGN);
  ts::ProgramRegistry registry;
  ts::register_programs(registry);
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string invoked_as =
      argc > 0 ? std::filesystem::path(argv[0]).filename().string() : std::string("taxsuite");
  return ts::run_taxsuite(invoked_as, args, registry, std::cout, std::cerr);
}
