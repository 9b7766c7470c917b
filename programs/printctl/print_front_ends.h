// The print front-ends: one main program, built once per return-type family.
#pragma once

namespace ts {

void FKEM_main();  // Form 1041
void BKEM_main();  // Form 5500 family
void NKEM_main();  // Form 990 family

}  // namespace ts
