/*
 * Ends a full or broken-off statement page and starts the next one. The footer must go out before
 * STMTNEWPG resets the line count, and the header comes last because its lines count towards the
 * new page.
 */
#include <algorithm>
#include <string>

#include "common/state_block.h"
#include "common/text_format.h"
#include "platform/dos.h"
#include "platform/integers.h"
#include "platform/number_text.h"
#include "statements/statement_channels/statement_channels.h"

namespace ts {

void STMTCONTD() {
  StateBlock& s = state();
  CHANREC& channel = s.CHANNELS(s.CHANNEL);
  const int number = channel.CHNUM;
  // Written directly, not through STMTLINE, which would count these lines and could break the page
  // again. A count of 50 gives 7 fill lines, a count of 58 none.
  for (int line = s.LINECOUNT(s.CHANNEL) + 1; line <= kStatementPageLines; ++line)
    dos().print_line(number);
  const int width = std::max<int>(channel.CHWIDTH, 0);
  dos().print_line(number, std::string(static_cast<std::size_t>(width), ' '));
  // Raised before the footer is built, so that the footer and the next page header show the same
  // number.
  channel.CHPAGE = to_int16(channel.CHPAGE + 1);
  const std::string message = "Continued on Page " + NUMSTR(channel.CHPAGE);
  // A channel narrower than the message gets it from column 1, cut to the width.
  const int lead = std::max<int>((width - static_cast<int>(message.size())) / 2, 0);
  dos().print_line(number, PADRIGHT(std::string(static_cast<std::size_t>(lead), ' ') + message, " ",
                                    channel.CHWIDTH));
}

void break_statement_page() {
  STMTCONTD();
  STMTNEWPG();
  STMTHDR();
}

}  // namespace ts
