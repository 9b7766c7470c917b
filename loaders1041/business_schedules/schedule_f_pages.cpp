/*
 * Fills the two Schedule F pages for copy COPYNO from the typed values. Both pages branch on the
 * method in TVA(190): page 1 clears fields 10 to 26 for an accrual copy, and page 2 is kept only
 * for one. Page 1 first works out amount cells 276 to 290, then prints some of them and the
 * expense lines, sending longer lists to a statement through FIDSUP2. Field 67 comes from cells
 * 3400 + COPYNO and 3500 + COPYNO, not from the cells worked out here.
 */
#include <string>

#include "common/calc_helpers.h"
#include "common/state_block.h"
#include "loaders1041/business_schedules/business_schedules.h"
#include "loaders1041/fiduciary_schedules/fiduciary_schedules.h"
#include "loaders1041/page_values/page_values.h"
#include "platform/number_text.h"
#include "platform/strings.h"
#include "printctl/page_fields/page_fields.h"
#include "statements/field_formats/field_formats.h"
#include "statements/list_statements/list_statements.h"

namespace ts {

namespace {

bool accrual() {
  return state().TVA(190).str() == "A";
}

Amount sum_tvd(std::initializer_list<int> indices) {
  Amount total;
  for (int i : indices) total += tvd_amount(i);
  return total;
}

void farm_cells() {
  const StateBlock& s = state();
  // Each method sets only its own cells, so without this reset those of the other method would
  // keep what an earlier copy left.
  for (int c = 276; c <= 290; ++c) amount_cell(c) = Amount();
  if (accrual()) {
    amount_cell(286) = tvd_amount(993) + tvd_amount(995);
    amount_cell(287) =
        tvd_amount(997) + amount_cell(286) + sum_tvd({999, 1000, 1002, 1004, 1006, 1007});
    amount_cell(288) = tvd_amount(990) + tvd_amount(991);
    // The answer in TVA(191) changes only the sign of cell 289, not the result in 290: with 288 at
    // 500 and TVD(992) at 700, "Y" gives 289 = 200, added; otherwise 289 = -200, subtracted, which
    // also raises 290 by 200.
    const bool increase = begins_with(s.TVA(191), 'Y') && tvd_amount(992) > amount_cell(288);
    amount_cell(289) =
        increase ? tvd_amount(992) - amount_cell(288) : amount_cell(288) - tvd_amount(992);
    amount_cell(290) =
        increase ? amount_cell(287) + amount_cell(289) : amount_cell(287) - amount_cell(289);
    amount_cell(277) = amount_cell(290);
  } else {
    amount_cell(276) = tvd_amount(993) - tvd_amount(994);
    amount_cell(277) = tvd_amount(995) + amount_cell(276) +
                       sum_tvd({997, 999, 1000, 1002, 1004, 1005, 1006, 1007});
  }
  amount_cell(279) = tvd_amount(1032) - tvd_amount(1033);
  amount_cell(282) = POSDIFF(tvd_amount(1020), tvd_amount(1021));
  amount_cell(278) = amount_cell(1400 + s.COPYNO);
  Amount expenses;
  // 1020 and 1021 are left out because they enter the total through cell 282.
  for (int i = 1008; i <= 1031; ++i)
    if (i != 1020 && i != 1021) expenses += tvd_amount(i);
  amount_cell(280) = expenses + amount_cell(279) + amount_cell(278) + amount_cell(282);
  amount_cell(281) = at_risk_limited(amount_cell(277) - amount_cell(280), s.TVD(989));
}

// The form's line pairs of other expenses (description, amount).
constexpr int kExpenseLines[][2] = {{48, 49}, {51, 52}, {53, 54}, {56, 57}, {60, 61}};

void other_expenses() {
  StateBlock& s = state();
  const bool adjustment = is_filled(s.TVD(1033));
  if (begins_with(s.TVA(195), 'Y')) {
    // Six lines fit, the adjustment taking one of them: five expenses with it or six without give
    // 6 and stay on the page, while six with it give 7 and go to the statement.
    const std::int16_t n = static_cast<std::int16_t>(filled_tvd(1414, 1423) + (adjustment ? 1 : 0));
    for (const auto& [d, a] : kExpenseLines) {
      put_field(d, "");
      put_field(a, "");
    }
    clear_fields(63, 64);
    if (n > 6) {
      s.FLDVAL(48) = s.STMTREF.str();
      s.FLDVAL(49) = TRIM(s.TVD(1032));
      FIDSUP2(17, n, s.COPYNO);
      return;
    }
    for (int k = 0; k < 5; ++k) {
      s.FLDVAL(kExpenseLines[k][0]) = TRIM(s.TVE(59 + k));
      s.FLDVAL(kExpenseLines[k][1]) = TRIM(s.TVD(1414 + k));
    }
    // Six expenses without an adjustment: the sixth takes the section 263A line, which is free.
    if (!adjustment) {
      s.FLDVAL(63) = TRIM(s.TVE(64));
      s.FLDVAL(64) = TRIM(s.TVD(1419));
    }
  } else if (is_filled(s.TVD(1032))) {
    put_field(48, "Other expenses");
    s.FLDVAL(49) = TRIM(s.TVD(1032));
  }
}

}  // namespace

void schedule_f_page1() {
  StateBlock& s = state();
  s.FLDVAL(1) = TRIM(s.TVH(1));
  if (accrual()) {
    mark_field(6);
    clear_fields(10, 26);
  } else {
    mark_field(5);
  }
  XBOXNOTN(s.TVA(189), 8, 9);
  // Field 23 lies in the range cleared for an accrual copy, so its box has to come after that
  // clearing.
  XBOXYES(s.TVA(192), 23, 0);

  farm_cells();
  s.FLDVAL(37) = amount_value(amount_cell(278));
  s.FLDVAL(62) = amount_value(amount_cell(282));
  s.FLDVAL(65) = amount_value(amount_cell(280));

  if (begins_with(s.TVA(193), 'Y')) {
    const std::int16_t n = filled_tvd(1404, 1413);
    if (n > 0) FIDSUP2(16, n, s.COPYNO);
  }
  SUPPLIST("FSCHF4", 1, 12, 5);
  SUPPLIST("FSCHF4", 13, 14, 5);
  SUPPLIST("FSCHF5", 1, 4, 5);
  SUPPLIST("FSCHF5", 5, 25, 5);
  SUPPLIST("FSCHF5", 28, 28, 5);

  other_expenses();
  // This must follow other_expenses, which can clear fields 63 and 64. The adjustment is printed
  // negated, as cell 279 subtracts it.
  const std::string_view adjustment = s.TVD(1033);
  if (is_filled(adjustment) && adjustment.front() != '0') {
    put_field(63, "263A              ");
    s.FLDVAL(64) = amount_value(-tvd_amount(1033));
  }

  const Amount net = amount_cell(3400 + s.COPYNO);
  const Amount allowed = amount_cell(3500 + s.COPYNO);
  if (net < Amount()) {
    s.FLDVAL(67) = amount_value(net);
    mark_field(!is_filled(s.TVD(989)) ? 68 : 69);
  } else {
    s.FLDVAL(67) = amount_value(allowed);
  }
  // A negative allowed amount replaces the net just printed: net -9000 with allowed -4000 ends as
  // "PAL" and -4000, with the box for the loss still marked.
  if (allowed < Amount()) {
    put_field(66, "PAL");
    s.FLDVAL(67) = amount_value(allowed);
  }
}

void schedule_f_page2() {
  StateBlock& s = state();
  s.FLDVAL(1) = TRIM(s.TVH(1));
  if (accrual()) return;
  clear_fields(3, 20);
  s.PAGEMARK = -1;
}

}  // namespace ts
