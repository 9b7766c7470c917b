// Schedules 6 to 8 of 990SUPP1: the four-column expense schedules behind Form 990 lines 42 and 43
// and the directors receiving more than $100,000.
#include <array>
#include <string>

#include "common/state_block.h"
#include "common/text_format.h"
#include "loaders990/first_loader/first_loader.h"
#include "loaders990/supporting_schedules/supporting_schedules.h"
#include "platform/number_text.h"
#include "platform/strings.h"
#include "printctl/page_fields/page_fields.h"
#include "statements/field_formats/field_formats.h"
#include "statements/statement_channels/statement_channels.h"

namespace ts {

namespace {

constexpr std::string_view kForm990 = "Form 990 - Exempt Organization Tax Return";

// An expense row: the total (A), program services (B), management and general (C) and
// fundraising (D) in consecutive TVD values from `first`, and its description.
struct ExpenseRow {
  std::string_view a, b, c, d;
  std::string_view description;

  // A when it is filled, otherwise B + C + D.
  Amount amount() const {
    if (is_filled(a)) return amount_of(a);
    return amount_of(b) + amount_of(c) + amount_of(d);
  }
};

ExpenseRow expense_row(int first, int description) {
  const StateBlock& s = state();
  return {s.TVD(first), s.TVD(first + 1), s.TVD(first + 2), s.TVD(first + 3), s.TVF(description)};
}

// The rows of schedule 6 (lines 42: rows 0 to 5 from TVD(159), descriptions from TVF(7)) or 7
// (line 43: rows 0 to 19 from TVD(183), descriptions from TVF(13)); 7 cuts the description to
// 22 characters and 5 blanks, 6 left-trims it and pads it to 26.
void expense_rows(ScheduleRun& run, bool other_expenses) {
  const int rows = other_expenses ? 20 : 6;
  const int first = other_expenses ? 183 : 159;
  const int description = other_expenses ? 13 : 7;
  std::array<Amount, 4> totals{};
  for (int r = 0; r < rows; ++r) {
    const ExpenseRow row = expense_row(first + 4 * r, description + r);
    const Amount amount = row.amount();
    if (!is_filled(row.description) && amount <= Amount(0)) continue;
    run.next_entry();
    std::string line = other_expenses ? first_chars(row.description, 22) + std::string(5, ' ')
                                      : PADRIGHT(LTRIM(row.description), " ", 26);
    line = AMTATCOL(line, decimal_text(amount), 35);
    line = AMTATCOL(AMTATCOL(AMTATCOL(line, row.b, 48), row.c, 61), row.d, 74);
    STMTLINE(line);
    totals[0] += amount;
    totals[1] += amount_of(row.b);
    totals[2] += amount_of(row.c);
    totals[3] += amount_of(row.d);
  }
  static constexpr int kSingle[] = {0};
  static constexpr int kFour[] = {0, 2, 2, 2};
  const bool single = totals[1].is_zero() && totals[2].is_zero() && totals[3].is_zero();
  if (single)
    run.totals({24, "#########,.", kSingle}, std::span(totals).first(1));
  else
    run.totals({24, "#########,.", kFour}, totals);
}

ScheduleTitle expense_title(std::string_view line2) {
  return {std::string(kForm990), std::string(line2), "",
          line_of({{"Description", 1},
                   {"(A) Total", 26},
                   {"(B)Program", 38},
                   {"(C) Mgmt. &", 50},
                   {"(D)Fund-", 65}}),
          line_of({{"Services", 40}, {"General", 54}, {"raising", 67}})};
}

// Schedule 8: directors 0 to 3 with a name or a compensation.
void directors(ScheduleRun& run) {
  const StateBlock& s = state();
  for (int j = 0; j <= 3; ++j) {
    const std::string_view compensation = s.TVD(1866 + 2 * j);
    const std::string_view name = s.TVF(236 + j);
    if (!is_filled(name) && !is_filled(compensation)) continue;
    run.next_entry();
    std::string line = first_chars(name, 23) + std::string(2, ' ') +
                       first_chars(s.TVD(1865 + 2 * j), 15) + std::string(5, ' ');
    line = AMTATCOL(line, compensation, 56);
    line = AMTATCOL(AMTATCOL(line, s.TVC(242 + 2 * j), 65), s.TVC(243 + 2 * j), 74);
    STMTLINE(line);
  }
}

}  // namespace

Schedule expense_schedule(std::int16_t number) {
  if (number == 7) {
    return {7,
            5,
            4,
            false,
            [] { return filled_amounts(20, 183, 262, 1); },
            [] { return expense_title("Line 43 - Other Expenses"); },
            [](ScheduleRun& run) { expense_rows(run, true); },
            [] { state().FLDVAL(81) = state().STMTREF.str(); }};
  }
  return {6,
          5,
          4,
          false,
          [] { return filled_amounts(19, 159, 182, 1); },
          [] { return expense_title("Line 42 - Depreciation, Depletion, Etc."); },
          [](ScheduleRun& run) { expense_rows(run, false); }};
}

Schedule director_schedule() {
  return {8,
          2,
          1,
          false,
          [] { return filled_amounts(32, 1866, 1872, 2); },
          [] {
            return ScheduleTitle{std::string(kForm990),
                                 "Part V - Directors Receiving More than $100,000", "",
                                 line_of({{"Amount of", 45}, {"Contrib.", 58}, {"Expense", 67}}),
                                 line_of({{"Name", 9},
                                          {"Organization", 26},
                                          {"Compensation", 44},
                                          {"to Plan", 58},
                                          {"Account", 67}})};
          },
          directors};
}

}  // namespace ts
