// bench_generate WORKLOAD SIZE DIR: writes the folder of one benchmark workload.
#include <cstdlib>
#include <exception>
#include <iostream>
#include <string>
#include <string_view>

#include "bench/generators.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: bench_generate office|full-return|diagnostics|k1|depre SIZE DIR\n";
    return 2;
  }
  const std::string_view workload = argv[1];
  // SIZE counts clients for office, beneficiaries for k1 and assets for depre, but is a percentage
  // for full-return and diagnostics. Text that is not a number reads as 0.
  const int size = std::atoi(argv[2]);
  const bench::Workload w{argv[3]};
  try {
    if (workload == "office") {
      bench::generate_office(w, size);
    } else if (workload == "full-return") {
      bench::generate_full_return(w, size);
    } else if (workload == "diagnostics") {
      bench::generate_diagnostics(w, size);
    } else if (workload == "k1") {
      bench::generate_k1(w, size);
    } else if (workload == "depre") {
      bench::generate_depreciation(w, size);
    } else {
      std::cerr << "unknown workload " << workload << "\n";
      return 2;
    }
  } catch (const std::exception& e) {
    // An exception, such as write_file's, ends with status 1, so a caller can tell it from the
    // status 2 of wrong arguments.
    std::cerr << e.what() << "\n";
    return 1;
  }
  return 0;
}
