// SCH4797: the entries of one part of Form 4797 page 1 as a statement.
#include <algorithm>
#include <array>
#include <string>

#include "common/name_format.h"
#include "common/state_block.h"
#include "common/text_format.h"
#include "loaders1041/business_property/business_property.h"
#include "platform/picture.h"
#include "platform/strings.h"
#include "statements/statement_channels/statement_channels.h"

namespace ts {

namespace {

constexpr std::string_view kPicture = "#######,";
constexpr std::array<std::string_view, 3> kColumnHeads = {
    "    a       b Date   c Date   d Sales e Deprec   f Cost   g Loss   h Gain",
    "Description   Acq.     Sold     Price   Allowed or basis  (f-d-e)  (d+e-f)",
    "----------- -------- -------- -------- -------- -------- -------- --------",
};
// As wide as the columns before the sales price: 12 for the description, 8 and a blank for each of
// the two dates. The totals therefore stand under their columns.
constexpr std::string_view kIndent = "                              ";  // 30 blanks

std::string money(Amount value) {
  return format_using(kPicture, value);
}

std::int16_t line_count() {
  const StateBlock& s = state();
  return s.LINECOUNT(s.CHANNEL);
}

void title_block(std::string_view title) {
  const StateBlock& s = state();
  STMTLINE("Form 4797");
  STMTLINE(TRIM(title));
  // A negative width is raised to 0 before the cast; as an unsigned size it would become an
  // enormous length.
  STMTLINE(
      std::string(static_cast<std::size_t>(std::max<int>(s.CHANNELS(s.CHANNEL).CHWIDTH, 0)), '-'));
  STMTLINE("");
  for (const std::string_view head : kColumnHeads) STMTLINE(head);
}

struct Totals {
  Amount price, depreciation, cost, loss, gain;
};

}  // namespace

void SCH4797(std::string_view title, bool longterm) {
  StateBlock& s = state();
  // The line counter and the page width are both looked up through CHANNEL, so it is set before
  // anything is written.
  s.CHANNEL = 1;
  STMTOPEN();
  Totals totals;
  bool first = true;
  walk_property_sales([&](const PropertySale& sale) {
    // Entries that page 1 does not print in a row are left out here too: recaptured ones go to
    // page 2, and those not listed or traded appear in neither place. The holding period picks the
    // part.
    if (sale.long_term() != longterm || sale.recaptured() || sale.not_listed() || sale.traded())
      return true;
    if (line_count() == 0)
      STMTHDR();
    else if (first)
      STMTLINE("");
    // The title block and a few entries begin a fresh page together.
    if (first && line_count() + 9 > 57)
      for (int guard = 0; guard < 64 && line_count() != 6; ++guard) STMTLINE("");
    // The blank lines above start at a count of 49 (49 + 9 = 58) and stop at 6, where a page holds
    // no more than its header. The same limit makes the title block repeat on each later page.
    if (line_count() <= 6 || first) title_block(title);
    first = false;

    const Amount gain = sale.gain();
    std::string line = LEFTTEXT(sale.description(), 12);
    line += sale.various() ? std::string("Various ") : INDASH(sale.acquired(), "D");
    line += ' ';
    line += INDASH(sale.sold(), "D");
    for (const Amount value : {sale.price(), sale.depreciation(), sale.cost()}) {
      line += ' ';
      line += money(value);
    }
    // A gain of 0 goes to the gain column. The ten blanks stand for the empty loss column and the
    // separators on both sides of it. A loss of 250 is printed without its sign and, being
    // subtracted as -250, raises the loss total by 250.
    if (gain >= Amount()) {
      line += "          ";
      line += money(gain);
      totals.gain += gain;
    } else {
      line += ' ';
      line += money(-gain);
      totals.loss -= gain;
    }
    totals.price += sale.price();
    totals.depreciation += sale.depreciation();
    totals.cost += sale.cost();
    STMTLINE(line);
    return true;
  });
  // When `first` is still true no entry was written, so there are no totals to show.
  if (!first) {
    STMTLINE(concat({kIndent, "-------- -------- -------- -------- --------"}));
    std::string line(kIndent);
    // Nine characters are the eight of a column and its separator; the gain total comes last and
    // needs none.
    for (const Amount value : {totals.price, totals.depreciation, totals.cost, totals.loss})
      line += PADRIGHT(money(value), " ", 9);
    line += money(totals.gain);
    STMTLINE(line);
    STMTLINE(concat({kIndent, "============================================"}));
    if (line_count() > 6) STMTLINE("");
  }
  STMTCLOSE();
}

}  // namespace ts
