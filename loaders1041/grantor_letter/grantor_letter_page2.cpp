/*
 * Fills the print fields of the letter's second page, which splits the trust's expenses between
 * taxable and tax-exempt income for one recipient. The recipient's record is unpacked first,
 * because the percentages and the name lines come from the typed values. From these come the
 * recipient's share and the ratio of exempt to gross income, which GT1ALLOC applies to each
 * expense row. The exempt expenses gathered from the rows are finally taken off the recipient's
 * exempt income.
 */
#include <cmath>
#include <string>

#include "common/calc_helpers.h"
#include "common/name_format.h"
#include "common/state_block.h"
#include "common/text_format.h"
#include "common/typed_vars.h"
#include "loaders1041/grantor_letter/grantor_letter.h"
#include "platform/number_text.h"
#include "platform/picture.h"
#include "platform/rt_error.h"
#include "platform/strings.h"
#include "statements/fiduciary_statements/fiduciary_statements.h"

namespace ts {

namespace {

// A ratio kept to four places: the nearest 0.0001, halves up.
Amount four_places(double x) {
  // The raw value counts ten-thousandths: 0.12346 becomes floor(1234.6 + 0.5) = 1235, which is
  // 0.1235.
  const double raw = std::floor(x * 10000.0 + 0.5);
  // Converting a double that is not finite or does not fit 64 bits is undefined in C++, so such a
  // value raises an error before the cast.
  if (!std::isfinite(raw) || std::fabs(raw) >= 9.0e18) raise_error(6);
  return Amount::from_raw(static_cast<std::int64_t>(raw));
}

// Amount cell n; cell 0 stands for a row without such a cell.
Amount cell(int n) {
  return n == 0 ? Amount() : state().AMOUNTS(n);
}

std::string fmt(Amount a) {
  return format_using("########,.", a);
}

struct AllocationRow {
  std::string_view label;
  int a, b, c, d;
};

constexpr AllocationRow kRows[] = {
    {"Interest", 2250, 887, 2479, 2486},
    {"Taxes", 2251, 0, 2483, 2487},
    {"State Taxes", 2252, 0, 2480, 2488},
    {"Fiduciary Fees", 2253, 0, 2481, 2489},
    {"Charitable Contributions", 16, 48, 0, 0},
    {"Attorney Fees", 2254, 0, 2482, 2490},
    {"", 0, 0, 0, 0},  // the label line of line 15a
    {"  Without NOL", 2255, 0, 2484, 2491},
    {"Line 15b-Other Expenses", 2256, 0, 2485, 2492},
};

}  // namespace

// The share applies to a + b but not to the direct cells c and d. With a + b = 1000, share 0.5,
// ratio 0.2, c = 30 and d = 20, the allocable 500 splits into 100 exempt and 400 taxable; d lifts
// the taxable part to 420 and the total is 550. Taking the taxable part as the remainder avoids a
// second rounding.
GrantorAllocation GT1ALLOC(int a, int b, int c, int d, Amount share, Amount ratio) {
  GrantorAllocation r;
  const Amount allocable = round_whole((cell(a) + cell(b)) * share);
  r.direct_exempt = cell(c);
  r.allocated_exempt = round_whole(allocable * ratio);
  r.allocated_taxable = cell(d) + POSDIFF(allocable, r.allocated_exempt);
  r.total = allocable + cell(d) + cell(c);
  return r;
}

void grantor_letter_page2() {
  StateBlock& s = state();
  if (!slot_file_exists(1) || s.TVA(1).str() != "G") {
    s.PAGEMARK = -1;
    return;
  }
  SlotRecords recipients(1);
  recipients.read(s.COPYNO);
  recipients.close();

  Amount gross;
  FVORN36(gross);
  const Amount exempt = s.AMOUNTS(2129);
  // Raw 100 is 0.01, so percentages of 25 and 12.5 give a share of 0.3750. Page 1 works from the
  // unrounded percentages instead.
  const Amount share = four_places(
      ((val_amount(s.TVD(808)) + val_amount(s.TVD(810))) * Amount::from_raw(100)).to_double());
  Amount ratio, exempt_share;
  // Zero gross income leaves both ratios at zero, which avoids the division and puts no allocable
  // expense on the exempt side.
  if (!gross.is_zero()) {
    const double r = exempt.to_double() / gross.to_double();
    ratio = four_places(r);
    // Uses the unrounded quotient: 2/3 with share 0.5 gives 0.3333, where the rounded 0.6667 would
    // give 0.3334. This figure is printed but does not enter the allocation.
    exempt_share = four_places(r * share.to_double());
  }

  const auto line = [&s](int k, std::string text) { s.FLDVAL(k) = std::move(text); };
  line(2, "                       TAX INFORMATION LETTER (cont.)                 Page 2");
  line(3, "");
  line(4, concat({"BENEFICIARY: ", PADRIGHT(TRIM(s.TVH(92)), " ", 38)}));
  line(5, std::string(13, ' ') + PADRIGHT(TRIM(s.TVH(93)), " ", 38));
  line(6, std::string(13, ' ') + PADRIGHT(TRIM(s.TVH(94)), " ", 38) +
              "    I.D. #:" + PADRIGHT(TRIM(INDASH(s.TVD(806), "S")), " ", 11));
  for (int k = 7; k <= 9; ++k) line(k, "");
  line(10, "           Schedule of Expenses Allocable to Tax-Exempt Income");
  line(11, "");
  const std::pair<std::string_view, int> exempt_lines[] = {
      {"Tax-Exempt Interest        :", 2126}, {"Tax-Exempt Interest from K1:", 777},
      {"Other TE Income from K1    :", 778},  {"Interest Expense from K1   :", 780},
      {"Non-Taxable Dividends      :", 2259}, {"Other Tax-Exempt Income    :", 2128}};
  int k = 12;
  for (const auto& [label, c] : exempt_lines) line(k++, concat({label, fmt(s.AMOUNTS(c))}));
  line(18, "");
  line(19, concat({"Tax-Exempt Income   :", fmt(exempt)}));
  line(20, concat({"------------------------------  x  ", format_using("#.####", share), " = ",
                   format_using("#.####", exempt_share)}));
  line(21, concat({"Gross Income        :", fmt(gross)}));
  line(22, "");
  line(23, "");
  line(24, "Expenses Allocable to        Total       Direct      Allocated   Allocated ");
  line(25, " Tax-Exempt Income           Amount    Tax-Exempt     Taxable    Tax-Exempt");
  line(26, std::string(75, '-'));

  Amount exempt_expenses;
  k = 27;
  for (const AllocationRow& row : kRows) {
    if (row.label.empty()) {
      line(k++, "Line 15a-Other Expenses  ");
      continue;
    }
    const GrantorAllocation a = GT1ALLOC(row.a, row.b, row.c, row.d, share, ratio);
    exempt_expenses += a.allocated_exempt + a.direct_exempt;
    const auto f7 = [](Amount v) { return format_using("#######,.", v); };
    line(k++, concat({PADRIGHT(row.label, " ", 25), "  ", f7(a.total), "     ", f7(a.direct_exempt),
                      "   ", f7(a.allocated_taxable), "    ", f7(a.allocated_exempt)}));
  }
  line(39, "Tax-Exempt Income to Schedule B");
  line(40, "-------------------------------");
  // Exempt income of 10,000 at share 0.3750 gives 3,750; with exempt expenses of 130 the line ends
  // in 3,620. The difference is not held at zero.
  const Amount to_b = round_whole(exempt * share);
  line(41,
       concat({format_using("########,", to_b), " - ", format_using("########,", exempt_expenses),
               " = ", format_using("########,", to_b - exempt_expenses)}));
}

}  // namespace ts
