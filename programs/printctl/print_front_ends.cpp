/*
 * Three entry points into one shared print front-end, each passing its own build.
 */
#include "programs/printctl/print_front_ends.h"

#include "printctl/front_end/front_end.h"

namespace ts {

void FKEM_main() {
  run_print_front_end(PrintBuild::fkem);
}

void BKEM_main() {
  run_print_front_end(PrintBuild::bkem);
}

void NKEM_main() {
  run_print_front_end(PrintBuild::nkem);
}

}  // namespace ts
