/*
 * Writes the itemised statement of the capital gain sales of one holding period, one line a sale,
 * with a total at the end. Schedule D page 1 calls it for a part that needs more lines than the
 * form has. The walk over list 53 selects the sales, adds up their gains and writes them through
 * the STMT calls on channel 1. Those calls share the line counter in the state block, which
 * decides when a header and the titles are due.
 */
#include <string>

#include "calc/first_pass/first_pass.h"
#include "common/name_format.h"
#include "common/overflow_file.h"
#include "common/popinp3.h"
#include "common/state_block.h"
#include "loaders1041/business_schedules/business_schedules.h"
#include "platform/file_services.h"
#include "platform/number_text.h"
#include "platform/picture.h"
#include "platform/strings.h"
#include "statements/list_statements/list_statements.h"
#include "statements/statement_channels/statement_channels.h"

namespace ts {

namespace {

// A date column of the statement: "Various " for a date holding "V", else MM/DD/YY (nothing for
// a blank date).
std::string sale_date(const std::string& date) {
  // The trailing blank makes the word as wide as MM/DD/YY, which keeps the later columns in line.
  if (date.find('V') != std::string::npos) return "Various ";
  return INDASH(date, "D");
}

}  // namespace

void SCHDSUPP(std::string_view title, std::int16_t longterm) {
  StateBlock& s = state();
  POPINP3();
  s.CHANNEL = 1;
  STMTOPEN();
  const std::string list_file = list_file_name();
  // Any value other than 0 asks for the long-term sales; the caller passes -1.
  const HoldingPeriod wanted = longterm != 0 ? HoldingPeriod::long_term : HoldingPeriod::short_term;
  const std::string title_block[] = {
      "Schedule D", std::string(title),
      "                        Date      Date       Sales      Cost/      Gain",
      "Description           Acquired    Sold       Price      Basis    or (loss)"};
  Amount total;
  bool first = true;
  bool printed = false;
  if (file_exists(list_file)) {
    OverflowFile file(list_file);
    file.walk(
        kCapitalGainList, s.LISTTAB(kCapitalGainList).LEFIRST, [&](std::int32_t, OVFREC& sale) {
          if (holding_period(sale) != wanted) return true;
          const Amount gain = capital_gain(sale);
          total += gain;
          // This must stay a reference: the loop below waits for STMTLINE to move the live
          // counter, and with a copy it would never end.
          std::int16_t& count = s.LINECOUNT(s.CHANNEL);
          if (count == 0)
            STMTHDR();
          else if (first)
            STMTLINE("");
          // A statement begun near the page end starts below the next page's header.
          if (first && count >= 51)
            while (count > 6) STMTLINE("");
          // A count of 6 or less means a page with no more than its header, so the titles are
          // repeated on every page the statement runs on to. A statement starting at a count of 50
          // stays on its page; at 51 it moves on.
          if (first || count <= 6) {
            STMTTITLE(title_block);
            STMTLINE("");
          }
          const CapitalGainSale fields(sale);
          std::string line = fields.description();
          line +=
              concat({"  ", sale_date(fields.acquired()), "  ", sale_date(fields.sold()), "  "});
          line += format_using("######,.", Amount::from_double(VAL(fields.price_text())));
          line += "   ";
          line += format_using("######,.", Amount::from_double(VAL(fields.cost_text())));
          line += "    ";
          line += format_using("#######,.", gain);
          STMTLINE(line);
          printed = true;
          first = false;
          return true;
        });
  }
  // Without a matching sale the channel is only opened and closed, with no total line.
  if (printed) {
    STMTTOTAL(total);
    if (s.LINECOUNT(s.CHANNEL) > 6) STMTLINE("");
  }
  STMTCLOSE();
}

}  // namespace ts
