#include <algorithm>
#include <string>

#include "common/name_format.h"
#include "common/state_block.h"
#include "common/text_format.h"
#include "platform/number_text.h"
#include "statements/statement_channels.h"

namespace ts {

namespace {

// The taxpayer line: a label, the name left-aligned in its field, and the identifying number.
// On a channel too narrow for the whole line the name field gives way, so the number stays whole.
std::string taxpayer_line(const StateBlock& s, int width) {
  const bool individual = s.RETTYPE == "I";
  const bool fiduciary = s.RETTYPE == "F";
  const std::string label = individual || fiduciary ? "Name: " : "Company: ";
  const std::string number =
      individual ? " SSN: " + INDASH(s.HEADSTR(6), "S") : " EIN: " + INDASH(s.HEADSTR(6), "E");
  int field = individual || fiduciary ? 57 : 54;
  const int whole = static_cast<int>(label.size() + number.size()) + field;
  if (width >= 1 && whole > width) field = std::max(field - (whole - width), 0);
  const std::string name =
      field > 0 ? PADRIGHT(s.HEADSTR(1), " ", static_cast<std::int16_t>(field)) : std::string();
  return label + name + number;
}

}  // namespace

void STMTHDR() {
  const StateBlock& s = state();
  const CHANREC& channel = s.CHANNELS(s.CHANNEL);
  const int width = channel.CHWIDTH;
  const std::string page_line = std::string(21, ' ') + "Supporting Schedules - 19" + s.TAXYEAR +
                                std::string(18, ' ') +
                                "Page:" + PADLEFT(STR(channel.CHPAGE), " ", 3);
  const std::string rule(static_cast<std::size_t>(std::max(width, 0)), '*');
  const std::string taxpayer = taxpayer_line(s, width);
  STMTLINE("");
  STMTLINE("");
  STMTLINE(page_line);
  STMTLINE(taxpayer);
  STMTLINE(rule);
  STMTLINE("");
}

}  // namespace ts
