/*
 * Makes a screen attribute from the background and foreground numbers in VIEWLINES 1 and 2, and
 * stores it as text in SETUP(20) too. When both are zero, NORMFG and NORMBG are used instead.
 */
#include "common/state_block.h"
#include "diagnostics/report/report.h"
#include "platform/integers.h"
#include "platform/number_text.h"
#include "platform/screen.h"

namespace ts {

std::int16_t CALCCLR() {
  StateBlock& s = state();
  const double background = VAL(s.VIEWLINES(1));
  const double foreground = VAL(s.VIEWLINES(2));
  std::uint8_t attr = 0;
  if (background == 0 && foreground == 0)
    attr = make_attr(s.NORMFG, s.NORMBG);
  else
    attr = make_attr(CINT(foreground), CINT(background));
  s.SETUP(20) = NUMSTR(attr);
  return attr;
}

}  // namespace ts
