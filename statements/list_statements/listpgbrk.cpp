/*
 * Ends the page once the current channel's line count reaches limit: a form feed is written, page
 * goes up by one and the count restarts at 0.
 */
#include "common/state_block.h"
#include "platform/integers.h"
#include "statements/list_statements/list_statements.h"
#include "statements/statement_channels/statement_channels.h"

namespace ts {

void LISTPGBRK(std::int16_t, std::int16_t& page, std::int16_t limit, std::int16_t) {
  StateBlock& s = state();
  if (s.LINECOUNT(s.CHANNEL) < limit) return;
  STMTLINE("");
  STMTLINE("\f");
  page = to_int16(page + 1);
  s.LINECOUNT(s.CHANNEL) = 0;
}

}  // namespace ts
