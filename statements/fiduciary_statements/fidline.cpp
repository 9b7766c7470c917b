/*
 * Writes one statement line to the current channel, counts it on a federal part and breaks a full
 * page.
 */
#include <string>

#include "common/state_block.h"
#include "common/text_format.h"
#include "platform/dos.h"
#include "platform/integers.h"
#include "platform/strings.h"
#include "statements/fiduciary_statements/fiduciary_statements.h"
#include "statements/statement_channels/statement_channels.h"

namespace ts {

namespace {

void write_padded(std::string_view text) {
  const StateBlock& s = state();
  const CHANREC& channel = s.CHANNELS(s.CHANNEL);
  dos().print_line(channel.CHNUM, PADRIGHT(text, " ", channel.CHWIDTH));
}

}  // namespace

void FIDLINE(std::string_view line, std::span<const std::string> title, bool continued) {
  StateBlock& s = state();
  // Comes first because it can change CHANNEL, which both the write and the line count look up.
  apply_state_form_rule();
  write_padded(line);
  if (!RTRIM(s.STATECODE).empty()) return;
  std::int16_t& count = s.LINECOUNT(s.CHANNEL);
  count = to_int16(count + 1);
  if (count <= kStatementPageLines) return;
  if (continued) {
    // Written directly, not through FIDLINE, so these two lines are not counted and cannot set off
    // another break.
    write_padded("");
    write_padded(std::string(28, ' ') + "**** Continued ****");
  }
  break_statement_page();
  STMTTITLE(title);
}

}  // namespace ts
