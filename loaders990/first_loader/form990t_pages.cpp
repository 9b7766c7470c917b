/*
 * Fills the print fields of Form 990-T pages 1 and 2 from the state block, and ends the statements
 * on page 4. Page 1 writes the statements: first the itemised SUPPLIST ranges, then the rows of
 * kLists, whose order in the table is their order in the output. Page 2 only marks boxes and sets
 * or empties fields. Both pages read TVA(113), so a change in how that answer is stored touches
 * both.
 */
#include <cstdint>
#include <string>
#include <string_view>

#include "common/state_block.h"
#include "loaders990/first_loader/first_loader.h"
#include "platform/number_text.h"
#include "printctl/page_fields/page_fields.h"
#include "statements/list_statements/list_statements.h"
#include "statements/statement_channels/statement_channels.h"

namespace ts {

namespace {

constexpr std::string_view kIncome = "Form 990-T - Part I - Income";
constexpr std::string_view kExpenses = "Form 990-T - Part II - Expenses";
constexpr std::string_view kCostOfGoods = "Form 990-T - Schedule A - Cost of Goods Sold";
constexpr std::string_view kPayments = "Form 990-T - Part IV - Tax and Payments";
constexpr std::string_view kRent = "Form 990-T - Schedule C - Rent Income";
constexpr std::string_view kDebtFinanced =
    "Form 990-T - Schedule E - Unrelated Debt-Financed Income";
constexpr std::string_view kControlling =
    "Form 990-T - Sch. F - Interest, Annuities, Royalties & Rents";
constexpr std::string_view kInvestment = "Form 990-T - Schedule G - Investment Income";

// The numbered lists of page 1 in the order they are written; lists 50 to 60 are not among them.
constexpr PageList kLists[] = {
    {25, 117, 0, kIncome, "Line 5 - Income/Loss From Partnerships"},
    {26, 118, 0, kIncome, "Line 12 - Other Income"},
    {27, 119, 0, kExpenses, "Line 18 - Interest"},
    {28, 120, 0, kExpenses, "Line 19 - Taxes and Licenses"},
    {29, 121, 0, kExpenses, "Line 28 - Other Deductions"},
    {30, 122, 0, kCostOfGoods, "Line 4a - Additional section 263A Costs"},
    {31, 123, 0, kCostOfGoods, "Line 4b - Other Costs"},
    {32, 145, 0, kPayments, "Line 39b - Other Credits"},
    {33, 146, 0, kPayments, "Line 44e - Other Credits and Payments"},
    {34, 125, 0, kRent, "Entry 1 - Col. 3 - Deductions Directly Connected"},
    {35, 126, 0, kRent, "Entry 2 - Col. 3 - Deductions Directly Connected"},
    {36, 127, 0, kRent, "Entry 3 - Col. 3 - Deductions Directly Connected"},
    {37, 128, 0, kRent, "Entry 4 - Col. 3 - Deductions Directly Connected"},
    {38, 129, 0, kDebtFinanced, "Entry 1 - Col. 3b - Other Deductions"},
    {39, 130, 0, kDebtFinanced, "Entry 2 - Col. 3b - Other Deductions"},
    {40, 131, 0, kDebtFinanced, "Entry 3 - Col. 3b - Other Deductions"},
    {41, 132, 0, kDebtFinanced, "Entry 4 - Col. 3b - Other Deductions"},
    {42, 141, 0, kControlling, "Entry 1 - Col. 3 - Deductions of Controlling Organization"},
    {43, 142, 0, kControlling, "Entry 2 - Col. 3 - Deductions of Controlling Organization"},
    {44, 143, 0, kControlling, "Entry 3 - Col. 3 - Deductions of Controlling Organization"},
    {45, 133, 0, kInvestment, "Entry 1 - Col. 3 - Deductions Directly Connected"},
    {46, 134, 0, kInvestment, "Entry 1 - Col. 4 - Set-Asides"},
    {47, 135, 0, kInvestment, "Entry 2 - Col. 3 - Deductions Directly Connected"},
    {48, 136, 0, kInvestment, "Entry 2 - Col. 4 - Set-Asides"},
    {49, 137, 0, kInvestment, "Entry 3 - Col. 3 - Deductions Directly Connected"},
    {61, 138, 0, kInvestment, "Entry 3 - Col. 4 - Set-Asides"},
    {62, 139, 0, kInvestment, "Entry 4 - Col. 3 - Deductions Directly Connected"},
    {63, 140, 0, kInvestment, "Entry 4 - Col. 4 - Set-Asides"},
};

// An answer that also puts a typed text into a field: "Y" marks `yes` and copies `text` into
// `text_field`, "N" marks `no`.
void yes_with_text(std::string_view answer, int yes, int no, int text_field,
                   std::string_view text) {
  // The text is copied only on "Y", so a text typed under another answer is not put into the
  // field. An empty answer is read by answer_of as a blank and copies nothing.
  MARKYN(answer, static_cast<std::int16_t>(yes), static_cast<std::int16_t>(no));
  if (answer_of(answer) == 'Y') put_field(text_field, text);
}

}  // namespace

void form990t_page1() {
  StateBlock& s = state();
  TAXPERIOD(TaxPeriodKind::full);
  MARKY(s.TVA(7), 4);
  // The answer is compared as a number; a value other than 1 or 2 marks neither field 7 nor field
  // 11.
  const double kind = VAL(s.TVA(14));
  if (kind == 1) {
    mark_field(7);
    // The "c" in field 8 appears only together with the text in field 9.
    if (is_filled(s.TVB(74))) {
      put_field(8, "c");
      s.FLDVAL(9) = s.TVB(74).str();
    }
  } else if (kind == 2) {
    mark_field(11);
  }
  // Each source present overwrites the one before.
  if (!s.AMOUNTS(74).is_zero()) s.FLDVAL(14) = decimal_text(s.AMOUNTS(74));
  if (!s.AMOUNTS(604).is_zero()) s.FLDVAL(14) = decimal_text(s.AMOUNTS(604));
  // With 500 in AMOUNTS(74) and "700" in TVD(688), field 14 ends as 700. The two amounts are
  // skipped at zero, while this source is tested for being filled; val_amount turns its text into
  // an amount, so that it is formatted as the others are.
  if (is_filled(s.TVD(688))) s.FLDVAL(14) = decimal_text(val_amount(s.TVD(688)));
  // A value from 1 to 4 marks fields 16 to 19, so 3 marks field 18; another value marks none.
  const double method = VAL(s.TVA(113));
  for (int n = 1; n <= 4; ++n)
    if (method == n) mark_field(15 + n);
  yes_with_text(s.TVA(114), 22, 23, 24, s.TVE(59));

  SUPPLIST("NT2", 1, 5, 0);
  SUPPLIST("NT3", 1, 3, 0);
  SUPPLIST("NT3", 8, 11, 0);
  SUPPLIST("NT3", 13, 16, 0);
  SUPPLIST("NT3", 19, 20, 0);
  SUPPLIST("NT4", 1, 4, 0);
  SUPPLIST("NT4", 8, 8, 0);
  // Each row of the table has field 0, so these lists go to statements and leave the page's fields
  // alone.
  write_page_lists(kLists);
}

void form990t_page2() {
  StateBlock& s = state();
  // Fields 4 to 6 belong to a "Y" in field 3; with another answer, a blank included, they are
  // emptied.
  if (answer_of(s.TVA(144)) == 'Y') {
    mark_field(3);
  } else {
    clear_fields(4, 6);
  }
  // Compared as text, where page 1 reads the same answer as a number. An empty answer also differs
  // from "1" and so marks field 10 or 11.
  if (s.TVA(113).str() != "1") mark_field(is_filled(s.TVD(839)) ? 11 : 10);
  // Whether TVD(842) is filled decides between fields 18 and 17, so this test marks one of the two
  // in either case.
  if (is_filled(s.TVD(842))) {
    mark_field(18);
    if (is_filled(s.TVB(79))) s.FLDVAL(19) = s.TVB(79).str();
  } else {
    mark_field(17);
  }
  if (is_filled(s.TVD(844))) mark_field(24);
  if (is_filled(s.TVD(845))) mark_field(25);
  if (!s.AMOUNTS(1427).is_zero()) mark_field(37);
  yes_with_text(s.TVA(115), 43, 44, 45, s.TVE(60));
  MARKYN(s.TVA(116), 46, 47);
  // "O" prints the typed description from TVD(4) in place of a fixed word; a blank or unlisted
  // letter leaves field 49 unset.
  switch (answer_of(s.TVA(3))) {
    case 'C':
      put_field(49, "Cash");
      break;
    case 'A':
      put_field(49, "Accrual");
      break;
    case 'O':
      s.FLDVAL(49) = s.TVD(4).str();
      break;
    default:
      break;
  }
  MARKYN(s.TVA(124), 58, 59);
}

void form990t_page4() {
  // STMTFLUSH starts a new page only when lines are counted on the current channel, then sets that
  // count to 0, so it has to follow the lists of page 1.
  STMTFLUSH();
}

}  // namespace ts
