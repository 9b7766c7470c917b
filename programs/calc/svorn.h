// SVORN: the post-calculation dispatcher of Form 1120S returns. Started as "SVORN" with a
// calculation, summary or move request, it either finds the return current by its stamp file or
// starts the calculation chain "SVORN0"; started again as "SVORN.EXE" by the last pass (CALCBUSY
// 1), it marks the return calculated, warns about the Section 179 limit, shows the summary when
// asked, saves the return when its dispatch row says so, and starts the program NEXTACT names.
// It has no error handler and never returns.
#pragma once

namespace ts {

void SVORN_main();

}  // namespace ts
