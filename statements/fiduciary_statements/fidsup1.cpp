/*
 * Prints one supporting statement per call, chosen by number. FIDSUP1 opens the channel, hands 1
 * to 9 to line_statement or 10 to tax_exempt_schedule, and closes the channel again.
 * line_statement first gathers the filled rows and the title lines, then prints title, rows and
 * totals. Its lines go out through FIDLINE with the title alongside, so that a page break can
 * repeat it. Statements 4 to 9 share one path driven by the kAllocations table.
 */
#include <array>
#include <string>
#include <vector>

#include "common/state_block.h"
#include "common/text_format.h"
#include "platform/number_text.h"
#include "platform/picture.h"
#include "platform/strings.h"
#include "printctl/page_fields/page_fields.h"
#include "statements/fiduciary_statements/fiduciary_statements.h"
#include "statements/field_formats/field_formats.h"
#include "statements/statement_channels/statement_channels.h"

namespace ts {

namespace {

// One entry line of a statement and the amounts it adds to the column totals.
struct Entry {
  std::string line;
  // Needs at least one amount for each total column of its statement, because the totals loop
  // reads that many without checking.
  std::vector<Amount> amounts;
};

// The statement being written: its title block and the right edge of its amounts.
struct Statement {
  std::array<std::string, 5> title;
  std::int16_t right = 0;
  // Passes the title as it stands now, so it has to be complete before the first row is written.
  void line(std::string_view text) const { FIDLINE(text, title); }
};

// Builds a rule line: `lead` blanks, then for each pair a gap of blanks and a run of `c`. A lead
// of 47 with {0, 10} and {7, 10} fills columns 48 to 57 and 65 to 74.
std::string rule(std::size_t lead, std::initializer_list<std::pair<std::size_t, std::size_t>> runs,
                 char c) {
  std::string out(lead, ' ');
  for (auto [gap, dashes] : runs) out += std::string(gap, ' ') + std::string(dashes, c);
  return out;
}

// Statements 4 to 9: a description, for 4 and 5 a type letter, and the direct, allocable and
// non-allocable amounts at columns 45, 60 and the right edge.
struct AllocationStatement {
  std::string_view title;
  std::string_view heading;  // element 4 of the title block
  bool typed;                // statements 4 and 5: 27 characters of description and a type letter
  // Maps row k, from 1 to 15, to its TVG index.
  int (*description)(int k);
  int type_base;    // TVA(type_base + k)
  // Three cells a row, 45 a statement, one block after the other: base 382 covers cells 385 to
  // 429, and base 427 starts at 430.
  int amount_base;  // TVD(amount_base + 3k) .. TVD(amount_base + 2 + 3k)
};

// The band over the amount columns starts at column 40. It is one character longer for the typed
// headings, which end at column 74, than for the others, which end at 73.
const std::string kAllocationA = std::string(39, ' ') + "-------Tax-Exempt Allocation-------";
const std::string kAllocationB = std::string(39, ' ') + "------Tax-Exempt Allocation-------";

// Statement n uses row n - 4, so the order matters. The descriptions are not always consecutive:
// taxes use TVG(76) to TVG(89) and then TVG(176), fiduciary fees TVG(177) to TVG(185) and then
// TVG(100) to TVG(105).
const AllocationStatement kAllocations[] = {
    {"Line 10 - Interest",
     "Interest Expense           Type        Direct      Allocable Non-Allocable", true,
     [](int k) { return 60 + k; }, 94, 382},
    {"Line 11 - Taxes",
     "Tax Expense                Type        Direct      Allocable Non-Allocable", true,
     [](int k) { return k <= 14 ? 75 + k : 176; }, 109, 427},
    {"Line 12 - Fiduciary Fees",
     "Fiduciary Fees                         Direct     Allocable Non-Allocable", false,
     [](int k) { return k <= 9 ? 176 + k : 90 + k; }, 0, 472},
    {"Line 14 - Attorney, Accountant, and Return Preparer Fees",
     "Attorney/Accountant Fees               Direct     Allocable Non-Allocable", false,
     [](int k) { return 105 + k; }, 0, 517},
    {"Line 15a - Other deductions NOT subject to the 2% floor",
     "Misc. Item. Ded. NOT subj. to 2%       Direct     Allocable Non-Allocable", false,
     [](int k) { return 120 + k; }, 0, 562},
    {"Line 15b - Allowable Misc. Ded. Subject to the 2% Floor",
     "Misc. Item. Ded. subject to 2%         Direct     Allocable Non-Allocable", false,
     [](int k) { return 135 + k; }, 0, 607},
};

// Ten characters wide, to match the runs of ten in the rules around the totals.
constexpr std::string_view kTotal10 = "########,.";

// The entries, title and total block of statements 1 to 9.
void line_statement(std::int16_t number, Statement& st) {
  const StateBlock& s = state();
  // Keeps a statement from starting at the foot of a page: a count of kStatementPageLines - 9
  // still fits, one more breaks. It also comes before the blank line below, which is written while
  // the title is still empty.
  if (s.LINECOUNT(s.CHANNEL) + 9 > kStatementPageLines) break_statement_page();
  st.line("");
  st.title[0] = "Form 1041 - Fiduciary Income Tax Return";

  std::vector<Entry> entries;
  std::size_t columns = 3;
  switch (number) {
    case 1:
      st.title[1] = "Line 1 - Interest Income";
      st.title[2] = std::string(67, ' ') + "Federal";
      st.title[3] = "Interest Source                      Type          Amount          Tax W/H";
      columns = 2;
      // Row 1 reads TVD(8) and TVD(9), row 60 TVD(126) and TVD(127).
      for (int k = 1; k <= 60; ++k) {
        const std::string_view d = s.TVH(4 + k);
        // A row without a description is left out even when its amounts are filled, so it does not
        // reach the totals either. The other statements do the same.
        if (!is_filled(d)) continue;
        const std::string_view amount = s.TVD(6 + 2 * k), withheld = s.TVD(7 + 2 * k);
        const std::string text = LEFTTEXT(d, 35) + "   " + s.TVA(17 + k).str();
        entries.push_back({AMTATCOL(AMTATCOL(text, amount, 57), withheld, st.right),
                           {val_amount(amount), val_amount(withheld)}});
      }
      break;
    case 2:
      st.title[1] = "Line 2 - Dividend Income";
      st.title[2] = "                           Gross   Capital  Non-     Fed.   State    Fed.";
      st.title[3] = "Dividend Source            Amount   Gain   Taxable  Exempt  Exempt   W/H ";
      columns = 6;
      for (int k = 1; k <= 60; ++k) {
        const std::string_view d = s.TVG(k);
        if (!is_filled(d)) continue;
        // In the order of the printed columns, not of the cells: the two exempt amounts come from
        // a separate block, and the withheld tax follows them. Row 1 reads 128, 129, 130, 1459,
        // 1460 and 131.
        const std::array<int, 6> index = {124 + 4 * k,  125 + 4 * k,  126 + 4 * k,
                                          1457 + 2 * k, 1458 + 2 * k, 127 + 4 * k};
        Entry e{PADRIGHT(d, " ", 26), {}};
        for (std::size_t c = 0; c < index.size(); ++c) {
          const Amount a = val_amount(s.TVD(index[c]));
          // The first amount is eight wide with no blank before it, the others seven wide after a
          // blank, so the columns end at 34, 42, 50, 58, 66 and 74. The total line is built the
          // same way.
          e.line += c == 0 ? format_using("######,.", a) : " " + format_using("#####,.", a);
          e.amounts.push_back(a);
        }
        entries.push_back(e);
      }
      break;
    case 3:
      st.title[1] = "Line 8 - Other Income";
      st.title[3] = "Other Income Source                             Type                Amount";
      columns = 1;
      for (int k = 1; k <= 17; ++k) {
        const std::string_view d = s.TVH(64 + k);
        if (!is_filled(d)) continue;
        const std::string_view amount = s.TVD(367 + k);
        const std::string text = LEFTTEXT(d, 40) + std::string(9, ' ') + s.TVA(77 + k).str();
        entries.push_back({AMTATCOL(text, amount, st.right), {val_amount(amount)}});
      }
      break;
    default: {
      // The cases above take 1 to 3 and FIDSUP1 lets nothing above 9 through, so the index stays
      // within 0 to 5.
      const AllocationStatement& a = kAllocations[number - 4];
      st.title[1] = a.title;
      st.title[2] = a.typed ? kAllocationA : kAllocationB;
      st.title[3] = a.heading;
      for (int k = 1; k <= 15; ++k) {
        const std::string_view d = s.TVG(a.description(k));
        if (!is_filled(d)) continue;
        std::string text =
            a.typed ? LEFTTEXT(d, 27) + " " + s.TVA(a.type_base + k).str() : std::string(d);
        Entry e;
        const std::int16_t ends[] = {45, 60, st.right};
        for (int c = 0; c < 3; ++c) {
          const std::string_view amount = s.TVD(a.amount_base + c + 3 * k);
          text = AMTATCOL(text, amount, ends[c]);
          e.amounts.push_back(val_amount(amount));
        }
        e.line = text;
        entries.push_back(e);
      }
      // The loss deduction has a single amount. It goes in the last column, with zeros in the
      // other two so that the three totals still line up.
      if (number == 8 && is_filled(s.TVD(4))) {
        const std::string_view nol = s.TVD(4);
        entries.push_back({AMTATCOL("Net Operating Loss Deduction", nol, st.right),
                           {Amount(), Amount(), val_amount(nol)}});
      }
    }
  }
  // The title is complete from here on, and every line below can repeat it after a page break.
  STMTTITLE(st.title);

  std::vector<Amount> totals(columns);
  for (const Entry& e : entries) {
    for (std::size_t c = 0; c < columns; ++c) totals[c] += e.amounts[c];
    st.line(e.line);
  }
  // The total block is left out when all totals are zero, which includes rows that cancel out,
  // such as 100 and -100 in statement 3.
  bool any = false;
  for (Amount t : totals) any = any || t != Amount();
  if (!any) return;
  const auto f10 = [](Amount a) { return format_using(kTotal10, a); };
  switch (number) {
    case 1:
      st.line(rule(47, {{0, 10}, {7, 10}}, '-'));
      st.line(PADRIGHT("Total", " ", 47) + f10(totals[0]) + std::string(7, ' ') + f10(totals[1]));
      st.line(rule(47, {{0, 10}, {7, 10}}, '='));
      break;
    case 2: {
      const auto rules = [](char c) {
        return rule(27, {{0, 7}, {1, 7}, {1, 7}, {1, 7}, {1, 7}, {1, 7}}, c);
      };
      std::string total = PADRIGHT("Total", " ", 26) + format_using("######,.", totals[0]);
      for (std::size_t c = 1; c < 6; ++c) total += " " + format_using("#####,.", totals[c]);
      st.line(rules('-'));
      st.line(total);
      st.line(rules('='));
      break;
    }
    case 3:
      st.line(rule(64, {{0, 10}}, '-'));
      st.line(PADRIGHT("Total", " ", 64) + f10(totals[0]));
      st.line(rule(64, {{0, 10}}, '='));
      break;
    default:
      // The runs end at columns 45, 60 and 74, under the three amounts.
      st.line(rule(35, {{0, 10}, {5, 10}, {4, 10}}, '-'));
      st.line(PADRIGHT("Total", " ", 35) + f10(totals[0]) + std::string(5, ' ') + f10(totals[1]) +
              std::string(4, ' ') + f10(totals[2]));
      st.line(rule(35, {{0, 10}, {5, 10}, {4, 10}}, '='));
  }
}

}  // namespace

void FIDSUP1(std::int16_t number) {
  StateBlock& s = state();
  s.CHANNEL = 1;
  Statement st;
  st.right = s.CHANNELS(1).CHWIDTH;
  STMTOPEN();
  // CHANNEL is read again instead of taken as 1, because a state form's statement goes to another
  // channel.
  if (s.LINECOUNT(s.CHANNEL) <= 0) STMTHDR();
  if (number >= 1 && number <= 9) line_statement(number, st);
  if (number == 10) tax_exempt_schedule();
  STMTCLOSE();
}

}  // namespace ts
