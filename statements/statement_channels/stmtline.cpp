/*
 * Writes one counted line to the current channel and turns the page once it is over-full.
 */
#include "common/state_block.h"
#include "common/text_format.h"
#include "platform/dos.h"
#include "platform/integers.h"
#include "statements/statement_channels/statement_channels.h"

namespace ts {

void STMTLINE(std::string_view text) {
  apply_state_form_rule();
  StateBlock& s = state();
  const CHANREC& channel = s.CHANNELS(s.CHANNEL);
  dos().print_line(channel.CHNUM, PADRIGHT(text, " ", channel.CHWIDTH));
  std::int16_t& count = s.LINECOUNT(s.CHANNEL);
  count = to_int16(count + 1);
  if (count > kStatementPageLines) {
    break_statement_page();
  }
}

}  // namespace ts
