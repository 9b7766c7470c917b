/*
 * Fills the fields of Schedule C pages 1 and 2 and of Schedule C-EZ from the input texts and
 * amount cells in the state block. COPYNO selects the business through the cells numbered from
 * 1000 and 2600. Both Schedule C pages run schedule_c_cells before printing cells 171 to 191. Page
 * 2 first tests some of these cells to decide whether it is needed, so that test sees the values
 * left by whatever ran earlier.
 */
#include <string>

#include "common/calc_helpers.h"
#include "common/name_format.h"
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

std::string& field(int n) {
  return state().FLDVAL(n);
}

// A vehicle question's pair of boxes, marked only when it is answered.
void answered_box(int answer, std::int16_t yes, std::int16_t no) {
  const std::string_view a = state().TVA(answer);
  if (is_filled(a)) XBOXYES(a, yes, no);
}

}  // namespace

void business_text_field() {
  const StateBlock& s = state();
  // Without a product text the field stays as it is. The search for "/" below keeps the product
  // from being joined twice: "Bakery" and "Bread" give "Bakery / Bread", which a second join
  // leaves alone.
  if (!is_filled(s.TVE(4))) return;
  std::string& f3 = field(3);
  if (!f3.empty() && f3.find('/') == std::string::npos)
    f3 = concat({RTRIM(f3), " / ", RTRIM(s.TVE(4))});
  if (!is_filled(s.TVE(3))) f3 = TRIM(s.TVE(3));
}

void schedule_c_cells() {
  const StateBlock& s = state();
  // Cells 180, 184, 186 to 188 and 191 are not set again below, so they remain 0 after this call.
  for (int c = 171; c <= 191; ++c) amount_cell(c) = Amount();
  Amount goods;
  for (int i = 823; i <= 827; ++i) goods += tvd_amount(i);
  // The cost of goods comes first because cell 172 takes it from cell 190. The income lines then
  // build on each other: 49000 in cell 171 less 20000 in cell 172 gives 29000 in cell 173, and 500
  // in cell 174 makes 29500 in cell 175.
  amount_cell(189) = goods;
  amount_cell(190) = POSDIFF(amount_cell(189), tvd_amount(828));
  amount_cell(171) = POSDIFF(tvd_amount(820), tvd_amount(821));
  amount_cell(172) = amount_cell(190);
  amount_cell(173) = amount_cell(171) - amount_cell(172);
  amount_cell(174) = tvd_amount(822);
  amount_cell(175) = amount_cell(173) + amount_cell(174);
  amount_cell(176) = amount_cell(1000 + s.COPYNO);
  // Only this share is rounded, and cell 178 takes the rest, so the two cells add up exactly to
  // TVD(847).
  amount_cell(177) = round_whole(tvd_amount(847) * Amount::from_raw(5000));
  amount_cell(178) = tvd_amount(847) - amount_cell(177);
  amount_cell(179) = tvd_amount(849);
  amount_cell(181) = tvd_amount(850);
  Amount expenses;
  // TVD(847) is skipped because it enters the sum through cell 178 and would otherwise be counted
  // on top of it. TVD(849) and TVD(850) lie past the loop and come in as cells 179 and 181.
  for (int i = 829; i <= 848; ++i)
    if (i != 847) expenses += tvd_amount(i);
  amount_cell(182) =
      expenses + amount_cell(176) + amount_cell(178) + amount_cell(179) + amount_cell(181);
  amount_cell(183) = amount_cell(175) - amount_cell(182);
  amount_cell(185) = at_risk_limited(amount_cell(183), s.TVD(819));
}

void schedule_c_page1() {
  StateBlock& s = state();
  field(1) = TRIM(s.TVH(1));
  business_text_field();
  // A blank method counts as "C". Any code other than "A" or "C" marks the third box and shows the
  // text of TVE(5) beside it.
  const std::string_view method = s.TVA(154);
  if (method == " " || method == "C")
    mark_field(9);
  else if (method == "A")
    mark_field(10);
  else {
    mark_field(11);
    field(12) = TRIM(s.TVE(5));
  }
  const std::string_view valuation = s.TVA(155);
  if (valuation == "C")
    mark_field(13);
  else if (valuation == "L")
    mark_field(14);
  else if (valuation == "O")
    mark_field(15);
  else if (is_filled(valuation))
    mark_field(16);
  XBOXYES(s.TVA(156), 17, 18);
  XBOXYES(s.TVA(151), 19, 20);
  if (begins_with(s.TVA(152), 'Y')) mark_field(21);

  schedule_c_cells();
  const int printed[][2] = {{25, 171}, {26, 172}, {27, 173}, {28, 174}, {29, 175}, {46, 177},
                            {48, 178}, {51, 179}, {54, 181}, {55, 182}, {56, 183}};
  for (const auto& [f, c] : printed) field(f) = amount_value(amount_cell(c));
  // The net result printed in field 58, and tested for the at-risk boxes below, comes from this
  // copy's own cell and not from cell 183.
  const Amount net = amount_cell(2600 + s.COPYNO);
  field(58) = amount_value(net);

  SUPPLIST("FSCHC4", 1, 2, 3);
  if (begins_with(s.TVA(157), 'Y')) {
    // A "Y" alone writes no schedule: the count of filled lines must also be above 0.
    const std::int16_t n = filled_tvd(1364, 1373);
    if (n > 0) FIDSUP2(12, n, s.COPYNO);
  }
  SUPPLIST("FSCHC4", 4, 7, 3);
  if (begins_with(s.TVA(158), 'Y')) {
    const std::int16_t n = filled_tvd(1374, 1383);
    if (n > 0) FIDSUP2(13, n, s.COPYNO);
  }
  // A net result of 0 or more marks neither box. For a loss, a blank TVD(819) marks 59 and a
  // filled one 60.
  if (net < Amount()) mark_field(!is_filled(s.TVD(819)) ? 59 : 60);
  SUPPLIST("FSCHC4", 9, 9, 3);
  SUPPLIST("FSCHC5", 0, 0, 3);
}

void schedule_c_page2() {
  StateBlock& s = state();
  Amount goods;
  for (int i = 823; i <= 828; ++i) goods += tvd_amount(i);
  // This has to come before schedule_c_cells, which clears and refills the cells tested here. It
  // also returns before any field is filled.
  if (amount_cell(181).is_zero() && goods.is_zero() && amount_cell(189).is_zero() &&
      amount_cell(190).is_zero() && amount_cell(191).is_zero() && !begins_with(s.TVA(159), 'Y')) {
    s.PAGEMARK = -1;
    return;
  }
  field(1) = RTRIM(s.TVH(1));
  field(2) = INDASH(s.TVD(2), "E");
  answered_box(214, 16, 17);
  answered_box(215, 18, 19);
  answered_box(216, 20, 21);
  // The fourth question counts only when the third was answered "Y".
  if (begins_with(s.TVA(216), 'Y')) XBOXYES(s.TVA(217), 22, 23);
  schedule_c_cells();
  // Each expense takes a pair of fields, text then amount: k = 1 fills 24 and 25 from TVE(29) and
  // TVD(1384), k = 10 fills 42 and 43. Field 44 after them takes cell 181.
  for (int k = 1; k <= 10; ++k) {
    field(22 + 2 * k) = TRIM(s.TVE(28 + k));
    field(23 + 2 * k) = RTRIM(s.TVD(1383 + k));
  }
  field(9) = amount_value(amount_cell(189));
  field(11) = amount_value(amount_cell(190));
  field(44) = amount_value(amount_cell(181));
}

void schedule_cez_page1() {
  const StateBlock& s = state();
  field(1) = RTRIM(s.TVH(1));
  field(2) = INDASH(s.TVD(2), "E");
  business_text_field();
  if (is_filled(s.TVC(9))) field(13) = INDASH(s.TVC(9), "D");
  answered_box(214, 17, 18);
  answered_box(215, 19, 20);
  answered_box(216, 21, 22);
  if (begins_with(s.TVA(217), 'Y')) mark_field(23);
}

}  // namespace ts
