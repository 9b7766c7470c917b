// The federal auto-load driver: one main program, built once per return family.
#pragma once

namespace ts {

void PTALVERO_main();  // Form 1065
void CTALVERO_main();  // Form 1120
void STALVERO_main();  // Form 1120S

}  // namespace ts
