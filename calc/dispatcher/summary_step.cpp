/*
 * Runs the summary screen as a step of the dispatcher and puts back what its caller had on
 * display. NEXTACT decides both ends: any value but NXDEPR and NXINPUT becomes kNextAfterSummary,
 * and afterwards it picks the table that holds the saved screen, or none for NXINPUT. SUMREQ is
 * cleared last.
 */
#include "calc/dispatcher/dispatcher.h"
#include "calc/federal_tax_summary/federal_tax_summary.h"

#include <algorithm>
#include <span>

#include "common/message_line.h"
#include "platform/boxes.h"
#include "platform/screen.h"

namespace ts {

namespace {

constexpr std::int64_t kSavedScreenStart = 20;
constexpr std::size_t kScreenWords = static_cast<std::size_t>(kScreenRows) * kScreenCols;

// Puts back the text screen and the cursor that a calling program saved in its table.
void restore_caller_screen(const Array1<std::int16_t>& table) {
  const std::span<const std::int16_t> all = table.elements();
  // Turns the table index 20 into an offset: with a lower bound of 1 it is 19.
  const std::int64_t first = kSavedScreenStart - table.lbound();
  if (first >= 0 && static_cast<std::size_t>(first) < all.size()) {
    const std::span<const std::int16_t> words = all.subspan(static_cast<std::size_t>(first));
    restore_screen_words(words.first(std::min(words.size(), kScreenWords)));
  }
  Screen& scr = screen();
  scr.set_cursor(table(4), table(5));
  scr.show_cursor(true);
}

}  // namespace

void summary_step(StateBlock& s) {
  if (s.NEXTACT != NXDEPR && s.NEXTACT != NXINPUT) s.NEXTACT = kNextAfterSummary;
  FIXLINE();
  SSUMM();
  if (s.NEXTACT == NXDEPR) {
    restore_caller_screen(s.OPTTAB2);
  } else if (s.NEXTACT != NXINPUT) {
    restore_caller_screen(s.OPTTAB1);
  }
  s.SUMREQ = 0;
}

}  // namespace ts
