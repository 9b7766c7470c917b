// Form 4835, farm rental income and expenses of farm COPYNO.
#include <string>
#include <vector>

#include "calc/shared/shared.h"
#include "common/calc_helpers.h"
#include "common/state_block.h"
#include "loaders1041/activity_forms/activity_forms.h"
#include "loaders1041/depreciation_pages/depreciation_pages.h"
#include "loaders1041/fiduciary_schedules/fiduciary_schedules.h"
#include "platform/number_text.h"
#include "printctl/page_fields/page_fields.h"
#include "statements/field_formats/field_formats.h"
#include "statements/list_statements/list_statements.h"

namespace ts {

namespace {

Amount number(std::string_view text) {
  return val_amount(text);
}

Amount whole_sum(std::int16_t first, std::int16_t last) {
  Amount total;
  std::int16_t step = 1;
  SUMVARS(total, "C", first, last, step);
  return total;
}

Amount magnitude(Amount value) {
  return value < Amount() ? -value : value;
}

// Only a capital Y in first place counts. It brings entries 280 to 284 into both the totals and
// the printed list, so the two stay in step.
bool further_expenses() {
  return std::string_view(state().TVA(287)).front() == 'Y';
}

// The farm's depreciation: the farm-rental activity of the copy in the depreciation table.
Amount farm_depreciation() {
  // Copy 1 reads the activity's first cell, copy 3 the cell two further on; a table without kind E
  // gives 0.
  for (const ActivityKind& kind : depreciation_activities())
    if (kind.letter == 'E') return amount_cell(kind.first_cell + state().COPYNO - 1);
  return Amount();
}

void compute_cells() {
  StateBlock& s = state();
  // Cleared first because cells 2450 and 2452 are built up by adding; cell 2458 is left as found.
  for (int n = 2450; n <= 2457; ++n) amount_cell(n) = Amount();
  amount_cell(2459) = Amount();
  for (const int i : {1093, 1095, 1097, 1098, 1100, 1102, 1103, 1104})
    amount_cell(2450) += number(s.TVD(i));
  const Amount expenses_1 = whole_sum(229, 240);
  amount_cell(2451) = POSDIFF(number(s.TVC(241)), number(s.TVC(242)));
  const Amount expenses_2 = whole_sum(243, 252);
  amount_cell(2452) = whole_sum(253, 258);
  if (further_expenses()) {
    amount_cell(2459) = whole_sum(280, 284);
    // Cell 2459 keeps the further expenses apart, yet they are also part of 2452, so a total that
    // added both would count them twice.
    amount_cell(2452) += amount_cell(2459);
  }
  amount_cell(2457) = farm_depreciation();
  amount_cell(2452) += amount_cell(2456);
  // The magnitude is taken off, so 500 and -500 both lower the expenses by 500. This must precede
  // the total in 2453.
  amount_cell(2452) -= magnitude(number(s.TVC(259)));
  amount_cell(2453) =
      amount_cell(2451) + amount_cell(2452) + expenses_1 + expenses_2 + amount_cell(2457);
  amount_cell(2454) = amount_cell(2450) - amount_cell(2453);
}

// An other expense: its amount and its description.
struct OtherExpense {
  int amount;
  int description;
};

std::vector<OtherExpense> other_expenses() {
  std::vector<OtherExpense> items;
  for (int i = 0; i < 6; ++i) items.push_back({253 + i, 69 + i});
  if (further_expenses())
    for (int i = 0; i < 5; ++i) items.push_back({280 + i, 75 + i});
  return items;
}

void other_expense_lines() {
  const StateBlock& s = state();
  int entered = 0;
  Amount total;
  const std::vector<OtherExpense> items = other_expenses();
  for (const OtherExpense& item : items) {
    const std::string_view amount = s.TVC(item.amount);
    if (!is_filled(amount)) continue;
    ++entered;
    total += number(amount);
  }
  // The form has six rows. A seventh filled amount sends the detail to the schedule, and the first
  // row carries only the reference and the total; the return keeps the row loop from writing over
  // them.
  if (entered > 6) {
    put_field(41, s.STMTREF.str());
    put_field(42, decimal_text(total));
    FIDSUP2(18, 11, s.COPYNO);
    return;
  }
  // An amount of "0" counts toward the six but is not listed. Rows after fields 43, 46 and 53
  // start three fields on, the others two.
  int row = 41;
  // Rows start at fields 41, 43, 46, 49, 51 and 53, so the sixth ends at 54, clear of the section
  // 263A line at 56.
  for (const OtherExpense& item : items) {
    if (!ISSET(s.TVC(item.amount))) continue;
    put_field(row, s.TVE(item.description).str());
    put_field(row + 1, s.TVC(item.amount).str());
    row += (row == 43 || row == 46 || row == 53) ? 3 : 2;
  }
}

}  // namespace

void form4835_page() {
  StateBlock& s = state();
  XBOXYES(s.TVA(280), 4, 5);
  XBOXYES(s.TVA(284), 16, 0);
  compute_cells();
  other_expense_lines();
  const std::string_view section263a = s.TVC(259);
  if (is_filled(section263a) && !begins_with(section263a, '0')) {
    put_field(56, "              263A");
    put_field(57, decimal_text(-number(section263a)));
  }
  // compute_cells does not write these two cells; copy 2 reads 3602 and 3607.
  const Amount a = amount_cell(3600 + s.COPYNO);
  const Amount b = amount_cell(3605 + s.COPYNO);
  if (a < Amount()) {
    put_field(59, decimal_text(a));
    mark_field(is_filled(s.TVC(211)) ? 61 : 60);
  } else {
    put_field(59, decimal_text(b));
  }
  // A negative b replaces an a already written: with a = -500, b = -300 prints -300, while b = 0
  // leaves -500. The box marked for a stays marked.
  if (b < Amount()) put_field(59, decimal_text(b));
  SUPPLIST("F48354", 0, 0, 8);
  SUPPLIST("F48355", 0, 0, 8);
}

}  // namespace ts
