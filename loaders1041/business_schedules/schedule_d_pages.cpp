#include <cstdint>
#include <string>

#include "calc/first_pass/first_pass.h"
#include "common/name_format.h"
#include "common/overflow_file.h"
#include "common/popinp3.h"
#include "common/state_block.h"
#include "loaders1041/business_schedules/business_schedules.h"
#include "loaders1041/page_values/page_values.h"
#include "platform/file_services.h"
#include "platform/strings.h"
#include "printctl/page_fields/page_fields.h"
#include "statements/list_statements/list_statements.h"

namespace ts {

namespace {

// One part of page 1: its first field, the lines the form has for it, the lines it needs, and
// the next line to fill.
struct Part {
  std::int16_t first_field;
  int form_lines;
  std::int64_t needed;
  int next = 0;

  bool on_form() const { return needed <= form_lines; }
  // The first field of the next line, or 0 when the form has no line left.
  int take_line() {
    if (next >= form_lines) return 0;
    return first_field + 6 * next++;
  }
};

std::int64_t lines_needed(int count_cell, int carryover_cell, int limit_cell) {
  std::int64_t n = static_cast<std::int64_t>(round_whole(amount_cell(count_cell)).to_double());
  if (!amount_cell(carryover_cell).is_zero()) ++n;
  if (!amount_cell(limit_cell).is_zero()) ++n;
  return n;
}

// The carryover and limit lines of a part on the form: a description and the gain column.
void loss_lines(Part& part, int carryover_cell, int limit_cell) {
  StateBlock& s = state();
  if (!amount_cell(carryover_cell).is_zero()) {
    if (const int f = part.take_line(); f > 0) {
      put_field(f, "PAL carryover");
      s.FLDVAL(f + 5) = amount_value(-magnitude(amount_cell(carryover_cell)));
    }
  }
  if (!amount_cell(limit_cell).is_zero()) {
    if (const int f = part.take_line(); f > 0) {
      put_field(f, "Less 8582 Limit");
      s.FLDVAL(f + 5) = amount_value(magnitude(amount_cell(limit_cell)));
    }
  }
}

}  // namespace

void schedule_d_page1() {
  StateBlock& s = state();
  const std::string list_file = list_file_name();
  bool any_loss_cell = false;
  for (int c = 2435; c <= 2438; ++c) any_loss_cell = any_loss_cell || !amount_cell(c).is_zero();
  if (!any_loss_cell && !file_exists(list_file)) return;

  POPINP3();
  Part short_part{3, 12, lines_needed(224, 2435, 2437)};
  Part long_part{80, 13, lines_needed(225, 2436, 2438)};
  if (!short_part.on_form()) {
    s.FLDVAL(3) = s.STMTREF.str();
    s.FLDVAL(8) = amount_value(amount_cell(222));
  }
  if (!long_part.on_form()) {
    s.FLDVAL(80) = s.STMTREF.str();
    s.FLDVAL(85) = amount_value(amount_cell(223));
  }
  // A missing list file has no sales: it is not created by looking.
  if ((short_part.on_form() || long_part.on_form()) && file_exists(list_file)) {
    OverflowFile file(list_file);
    file.walk(
        kCapitalGainList, s.LISTTAB(kCapitalGainList).LEFIRST, [&](std::int32_t, OVFREC& sale) {
          Part& part = holding_period(sale) == HoldingPeriod::long_term ? long_part : short_part;
          if (!part.on_form()) return true;
          const int f = part.take_line();
          if (f == 0) return true;
          const CapitalGainSale fields(sale);
          s.FLDVAL(f) = fields.description();
          s.FLDVAL(f + 1) = INDASH(fields.acquired(), "D");
          s.FLDVAL(f + 2) = INDASH(fields.sold(), "D");
          s.FLDVAL(f + 3) = fields.price_text();
          s.FLDVAL(f + 4) = fields.cost_text();
          s.FLDVAL(f + 5) = amount_value(capital_gain(sale));
          return true;
        });
  }
  if (short_part.on_form()) loss_lines(short_part, 2435, 2437);
  if (long_part.on_form()) loss_lines(long_part, 2436, 2438);
  if (!short_part.on_form()) SCHDSUPP("Line 1 - Short-Term Capital Gains and Losses", 0);
  if (!long_part.on_form()) SCHDSUPP("Line 7 - Long-Term Capital Gains and Losses", -1);
  SUPPLIST("FSCHD", 1, 4, 0);
}

void schedule_d_page2() {
  StateBlock& s = state();
  const Amount net = amount_cell(221);
  if (net < Amount() && -net > Amount(3000)) return;
  if (amount_cell(26) < Amount()) return;
  for (int k = 4; k <= 20; ++k) s.FLDDEF(k) = concat({"z", s.FLDDEF(k)});
}

}  // namespace ts
