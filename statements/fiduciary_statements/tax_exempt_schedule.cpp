/*
 * Prints the schedule that splits expenses between tax-exempt and taxable income. It prints the
 * ratio of tax-exempt to gross income, then one line per row of kRows while adding up both parts,
 * and ends with the tax-exempt income left after the allocated amounts. The lines go through
 * FIDLINE, so they are counted and can break the page. The amounts are read from cells; only the
 * line count is changed here.
 */
#include <array>
#include <string>

#include "common/calc_helpers.h"
#include "common/state_block.h"
#include "platform/picture.h"
#include "statements/fiduciary_statements/fiduciary_statements.h"

namespace ts {

namespace {

struct ExpenseRow {
  std::string_view label;  // 25 characters
  int exempt;              // the tax-exempt part's cell
  int whole;               // the whole amount's cell; 0 for investment interest (cell 887 taxable)
};

constexpr std::array<ExpenseRow, 8> kRows = {{
    {"Investment Interest      ", 2131, 0},
    {"Other Interest           ", 2133, 2250},
    {"Taxes                    ", 2135, 2251},
    {"State Taxes              ", 2137, 2252},
    {"Fiduciary Fees           ", 2139, 2253},
    {"Attorney Fees            ", 2141, 2254},
    {"  Without NOL            ", 2143, 2255},
    {"Line 15b-Other Expenses  ", 2145, 2256},
}};

std::string f9(Amount a) {
  return format_using("########,", a);
}
std::string ratio(Amount r) {
  return format_using("#.####", r);
}

}  // namespace

void tax_exempt_schedule() {
  StateBlock& s = state();
  const auto& a = s.AMOUNTS;
  const Amount exempt_income = a(2129);
  if (exempt_income == Amount()) return;
  // There is no title block to repeat, so a page break inside the schedule passes on five empty
  // strings.
  const std::array<std::string, 5> no_title;
  const auto line = [&](std::string_view text) { FIDLINE(text, no_title); };

  line("");
  line(std::string(11, ' ') + "Schedule of Expenses Allocable to Tax-Exempt Income");
  line("");
  line("Tax-Exempt Interest from K1:" + f9(a(777)));
  line("Other Income from K1       :" + f9(a(778)));
  line("Interest Expense from K1   :" + f9(a(780)));
  line("Non-Tax. Divs. & Fed. Exmpt:" + f9(a(2259) + a(2474)));
  line("");
  line("Tax-Exempt Income   :" + f9(exempt_income));
  Amount gross;
  FVORN36(gross);
  // The ratio in double precision, taken to four decimals once (halves to even).
  const Amount r = gross == Amount()
                       ? Amount()
                       : Amount::from_double(exempt_income.to_double() / gross.to_double());
  // The ratio is 0 when gross income is 0, which avoids the division; 250 out of 1,000 gives 0.25.
  line("------------------------------  = " + ratio(r));
  line("Gross Income        :" + f9(gross));
  line("");
  line("");
  line("Expenses Allocable to   Percent  Amount Allocated  Amount Allocated");
  line(" Tax-Exempt Income      from #1   to Tax-Exempt       to Taxable");
  line(std::string(67, '-'));
  Amount exempt_total, taxable_total;
  for (const ExpenseRow& row : kRows) {
    const Amount taxable = row.whole == 0 ? a(887) : POSDIFF(a(row.whole), a(row.exempt));
    if (row.exempt == 2143) line("Line 15a-Other Expenses  ");
    // The ratio is printed for information only: the amounts come from their cells and are not
    // multiplied by it here. The amount columns end at 48 and 67, as do the totals and their rule.
    line(std::string(row.label) + ratio(r) + std::string(8, ' ') + f9(a(row.exempt)) +
         std::string(10, ' ') + f9(taxable));
    exempt_total += a(row.exempt);
    taxable_total += taxable;
  }
  line(std::string(36, ' ') + std::string(12, '=') + std::string(7, ' ') + std::string(12, '='));
  line(std::string(38, ' ') + format_using("#########,", exempt_total) + std::string(9, ' ') +
       format_using("#########,", taxable_total));
  for (int i = 0; i < 3; ++i) line("");
  const Amount allocated = exempt_total + a(48);
  line("Expenses Directly Allocated to Tax-Exempt Interest");
  line("Plus Amount Allocated to Charitable Contributions");
  line(std::string(50, '-'));
  line(f9(exempt_total) + " + " + f9(a(48)) + " = " + f9(allocated));
  line("");
  line("");
  line("Tax-Exempt Income to Schedule B  ");
  line(std::string(33, '-'));
  // With income of 1,000, an exempt total of 300 and 50 in cell 48, 350 is allocated and 650 is
  // left. Nothing holds the result at zero.
  line(f9(exempt_income) + " - " + f9(allocated) + " = " + f9(exempt_income - allocated));
  for (int i = 0; i < 8; ++i) line("");
  // Replaces the count the lines above have built up, so it must stay last.
  s.LINECOUNT(s.CHANNEL) = 55;
}

}  // namespace ts
