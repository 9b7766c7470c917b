#include "printctl/screens/screens.h"

namespace ts {

// Until the printer characteristics screen and the download are built: nothing is shown or sent.
void PRTCHAR() {}
void SOFTFONT(std::int16_t&, std::int16_t&) {}

}  // namespace ts
