/*
 * Builds the header of a statement page from the return's heading data and the channel's width and
 * page number, then writes it through STMTLINE, which counts it.
 */
#include <algorithm>
#include <string>

#include "common/name_format.h"
#include "common/state_block.h"
#include "common/text_format.h"
#include "platform/number_text.h"
#include "statements/statement_channels/statement_channels.h"

namespace ts {

std::string taxpayer_line(bool name_label, bool ssn, int width) {
  const StateBlock& s = state();
  const std::string label = name_label ? "Name: " : "Company: ";
  const std::string number =
      ssn ? " SSN: " + INDASH(s.HEADSTR(6), "S") : " EIN: " + INDASH(s.HEADSTR(6), "E");
  int field = name_label ? 57 : 54;
  const int whole = static_cast<int>(label.size() + number.size()) + field;
  // A line of 80 characters on a channel of 70 takes the missing 10 from the name: 57 becomes 47.
  // A width below 1 shortens nothing.
  if (width >= 1 && whole > width) field = std::max(field - (whole - width), 0);
  const std::string name =
      field > 0 ? PADRIGHT(s.HEADSTR(1), " ", static_cast<std::int16_t>(field)) : std::string();
  return label + name + number;
}

void STMTHDR() {
  const StateBlock& s = state();
  const CHANREC& channel = s.CHANNELS(s.CHANNEL);
  const int width = channel.CHWIDTH;
  const std::string page_line = std::string(21, ' ') + "Supporting Schedules - 19" + s.TAXYEAR +
                                std::string(18, ' ') +
                                "Page:" + PADLEFT(STR(channel.CHPAGE), " ", 3);
  const std::string rule(static_cast<std::size_t>(std::max(width, 0)), '*');
  const bool individual = s.RETTYPE == "I";
  const std::string taxpayer = taxpayer_line(individual || s.RETTYPE == "F", individual, width);
  // These six counted lines are the 6 that STMTTITLE compares with to see whether a page already
  // has content.
  STMTLINE("");
  STMTLINE("");
  STMTLINE(page_line);
  STMTLINE(taxpayer);
  STMTLINE(rule);
  STMTLINE("");
}

}  // namespace ts
