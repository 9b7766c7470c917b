/*
 * Three entry points into one shared auto-load driver, each passing the return family it serves.
 */
#include "programs/printctl/autoload_drivers.h"

#include "printctl/autoload/autoload.h"

namespace ts {

void PTALVERO_main() {
  run_autoload_driver(LoadFamily::f1065);
}

void CTALVERO_main() {
  run_autoload_driver(LoadFamily::f1120);
}

void STALVERO_main() {
  run_autoload_driver(LoadFamily::f1120s);
}

}  // namespace ts
