/*
 * Writes an amount between two rules and keeps the three lines on one page.
 */
#include <algorithm>
#include <string>

#include "common/state_block.h"
#include "platform/number_text.h"
#include "statements/field_formats/field_formats.h"
#include "statements/statement_channels/statement_channels.h"

namespace ts {

void STMTTOTAL(Amount amount) {
  const StateBlock& s = state();
  // A count of 54 still fits, as 54 + 3 is 57; a count of 55 breaks the page first.
  if (s.LINECOUNT(s.CHANNEL) + 3 > kStatementPageLines) {
    break_statement_page();
  }
  const std::int16_t width = state().CHANNELS(state().CHANNEL).CHWIDTH;
  // The rules are 11 characters long: at width 80, 69 blanks put their end in column 80.
  const std::string lead(static_cast<std::size_t>(std::max(width - 11, 0)), ' ');
  STMTLINE(lead + "-----------");
  STMTLINE(AMTATCOL("", decimal_text(amount), width));
  STMTLINE(lead + "===========");
}

}  // namespace ts
