// Form 4797 page 1: Part I (held long) and Part II (held short), six rows each.
#include <array>
#include <string>

#include "common/name_format.h"
#include "common/state_block.h"
#include "loaders1041/business_property/business_property.h"
#include "platform/file_services.h"
#include "platform/number_text.h"
#include "printctl/page_fields/page_fields.h"
#include "statements/list_statements/list_statements.h"

namespace ts {

namespace {

bool whole_not_zero(Amount value) {
  return round_whole(value) != Amount();
}

Amount magnitude(Amount value) {
  return value < Amount() ? -value : value;
}

// One part of the page: its rows, the cells of its totals and of its rows' mark.
struct Part {
  int first_field;   // of its first row
  int last_field;    // of its last row
  int totals[2];     // the cells shown with the statement reference
  int written_cell;  // 1 once an entry is in a row
  int carryover[2];  // the carryover and the limit cells
  std::string_view title;
  int pointer = 0;  // the field of the next row
  int rows = 0;
  bool statement = false;

  // The part's entries go to the statement: its rows emptied, the reference and its totals.
  void to_statement() {
    if (statement) return;
    statement = true;
    for (int n = first_field; n <= last_field; ++n) print_field(n).clear();
    const StateBlock& s = state();
    put_field(first_field, s.STMTREF.str());
    put_field(first_field + 6, decimal_text(s.AMOUNTS(totals[0])));
    put_field(first_field + 7, decimal_text(s.AMOUNTS(totals[1])));
  }

  void next_row() {
    pointer += 8;
    ++rows;
  }

  void fill(const PropertySale& sale) {
    const int r = pointer;
    put_field(r, sale.description());
    put_field(r + 1, INDASH(sale.acquired(), "D"));
    put_field(r + 2, INDASH(sale.sold(), "D"));
    put_field(r + 3, sale.price_text());
    put_field(r + 4, sale.depreciation_text());
    put_field(r + 5, sale.cost_text());
    const Amount gain = sale.gain();
    if (gain >= Amount())
      put_field(r + 7, decimal_text(gain));
    else
      put_field(r + 6, decimal_text(-gain));
    next_row();
    state().AMOUNTS(written_cell) = Amount(1);
  }

  // The passive-activity carryover and its limit as rows of their own, or the part on the
  // statement when they do not fit.
  void carryover_rows() {
    StateBlock& s = state();
    const Amount carried = s.AMOUNTS(carryover[0]);
    const Amount limit = s.AMOUNTS(carryover[1]);
    if ((carried == Amount() && limit == Amount()) || statement) return;
    const int lines = (carried != Amount() ? 1 : 0) + (limit != Amount() ? 1 : 0);
    if (lines + rows > 6) {
      to_statement();
      return;
    }
    int r = s.AMOUNTS(written_cell) == Amount() ? first_field : pointer;
    if (carried != Amount()) {
      put_field(r, "PAL Carryover");
      put_field(r + 6, decimal_text(magnitude(carried)));
      next_row();
      r = pointer;
    }
    if (limit != Amount()) {
      put_field(r, "Less 8582 Limit");
      put_field(r + 6, decimal_text(-magnitude(limit)));
      next_row();
    }
  }
};

}  // namespace

void form4797_page1() {
  StateBlock& s = state();
  s.AMOUNTS(2477) = Amount();
  s.AMOUNTS(2478) = Amount();
  bool carryovers = false;
  for (int c = 2439; c <= 2442; ++c)
    if (s.AMOUNTS(c) != Amount()) carryovers = true;
  if (s.AMOUNTS(620) - s.AMOUNTS(621) <= Amount() &&
      (whole_not_zero(s.AMOUNTS(620)) || whole_not_zero(s.AMOUNTS(621))))
    put_field(61, "0");

  Part held_long{
      4,    51,           {611, 612},
      2477, {2439, 2440}, "Part I - Sales or Exchanges of Property Used in a Trade or Business"};
  Part held_short{
      62,   109,          {623, 624},
      2478, {2441, 2442}, "Part II - Sales or Exchanges of Property Used in a Trade or Business"};
  held_long.pointer = 4;
  held_short.pointer = 62;
  if (whole_not_zero(s.AMOUNTS(898)) || whole_not_zero(s.AMOUNTS(899))) {
    put_field(4, "1231 K-1 G/L");
    put_field(10, decimal_text(magnitude(s.AMOUNTS(898))));
    put_field(11, decimal_text(s.AMOUNTS(899)));
    held_long.rows = 1;
    held_long.pointer = 12;
  }
  if (s.AMOUNTS(684) > Amount()) {
    put_field(62, "From Form 6252");
    put_field(69, decimal_text(s.AMOUNTS(684)));
    held_short.rows = 1;
    held_short.pointer = 70;
  }
  if (!carryovers && !file_exists(list_file_name())) return;

  walk_property_sales([&](const PropertySale& sale) {
    if (sale.traded()) return true;
    const bool long_term = sale.long_term();
    // An entry with a recapture kind belongs to Part I whatever its holding period.
    const bool counts_long = sale.has_kind() || long_term;
    Part& part = long_term ? held_long : held_short;
    const bool counts = long_term ? counts_long : !counts_long;
    if (counts && part.rows < 6) {
      if (!sale.not_listed() && !sale.recaptured()) part.fill(sale);
    } else {
      part.to_statement();
    }
    return true;
  });
  held_long.carryover_rows();
  held_short.carryover_rows();
  if (held_long.statement) SCH4797(held_long.title, true);
  if (held_short.statement) SCH4797(held_short.title, false);
  SUPPLIST("F47971", 1, 1, 0);
  SUPPLIST("F47972", 0, 0, 0);
}

}  // namespace ts
