/*
 * Fills pages 1 to 6 of Form 990 from typed answers and amounts, and writes the statements that go
 * with pages 1 to 4. Those four page routines set their marks and texts first, then call the
 * itemised lists, schedules and numbered lists one after another. TVA(49) links two pages: page 5
 * prints the answer and page 6 keeps or empties its fields by it. Page 6 also ends the form's
 * statements, so it must come after the pages that write them.
 */
#include <cstdint>
#include <string>
#include <string_view>

#include "common/name_format.h"
#include "common/popinp3.h"
#include "common/state_block.h"
#include "loaders990/first_loader/first_loader.h"
#include "loaders990/supporting_schedules/supporting_schedules.h"
#include "platform/number_text.h"
#include "platform/picture.h"
#include "platform/strings.h"
#include "printctl/page_fields/page_fields.h"
#include "statements/list_statements/list_statements.h"
#include "statements/statement_channels/statement_channels.h"

namespace ts {

namespace {

constexpr std::string_view kBalanceSheets = "Form 990 - Part IV - Balance Sheets";

// A 0 in the third place sends a list only to a statement; lists 6, 10 and 11 also have a field.
// Row {6, 26, 39} is list 6, asked by TVA(26), with field 39.
constexpr PageList kBalanceSheetLists[] = {
    {3, 23, 0, kBalanceSheets, "Line 51a - Other Notes and Loans Receivable"},
    {4, 24, 0, kBalanceSheets, "Line 54 - Investments - Securities"},
    {5, 25, 0, kBalanceSheets, "Line 56 - Investments - Other"},
    {6, 26, 39, kBalanceSheets, "Line 58 - Other Assets"},
    {7, 27, 0, kBalanceSheets, "Line 62 - Deferred Revenue"},
    {8, 28, 0, kBalanceSheets, "Line 64a - Tax-Exempt Bond Liabilities"},
    {9, 29, 0, kBalanceSheets, "Line 64b - Mortgages and Other Notes Payable"},
    {10, 30, 56, kBalanceSheets, "Line 65 - Other Liabilities"},
    {11, 31, 70, kBalanceSheets, "Line 70 - Other Funds"},
};

// List 1 of page 1 and list 2 of page 2.
constexpr PageList kInvestmentIncome[] = {{1, 13, 43, "Form 990 Exempt Organization Tax Return",
                                           "Part I - Line 7 - Other Investment Income"}};
constexpr PageList kProgramServices[] = {{2, 22, 0, "Form 990 - Exempt Organization Tax Return",
                                          "Part III - Line E - Other Program Services"}};

struct ReconciliationList {
  std::int16_t list;
  std::int16_t answer;
  std::int16_t field;
  std::string_view title1;
  std::string_view title2;
};

constexpr ReconciliationList kReconciliationLists[] = {
    {71, 292, 11, "Form 990 - Part IV-A - Line b(4)",
     "Other amounts included on line A but not on line 12, Form 990"},
    {72, 293, 23, "Form 990 - Part IV-A - Line d(2)",
     "Other amounts included on line 12, Form 990 but not on line A"},
    {73, 294, 14, "Form 990 - Part IV-B - Line b(4)",
     "Other amounts included on line A but not on line 17, Form 990"},
    {74, 295, 24, "Form 990 - Part IV-B - Line d(2)",
     "Other amounts included on line 17, Form 990 but not on line A"},
};

// The officer rows of page 4: hours TVB(hours), field `field`, amount TVD(amount).
struct OfficerRow {
  std::int16_t hours;
  std::int16_t field;
  std::int16_t amount;
};

// The amount's field follows the hours field: in the first row TVB(6) goes to field 36 and
// TVD(346) decides the zero display of field 37.
constexpr OfficerRow kOfficers[] = {
    {6, 36, 346},    {7, 43, 348},    {8, 50, 350},    {9, 57, 352},    {165, 64, 1883},
    {166, 71, 1885}, {167, 78, 1887}, {168, 85, 1889}, {169, 92, 1891}, {170, 99, 1893},
};

// A MARKYND answer whose "Y" asks a second MARKYN answer and whose "N" or "D" puts "N/A" into
// the second answer's first field.
void answer_with_follow_up(std::string_view answer, int a, int b, std::string_view follow_up, int c,
                           int d) {
  MARKYND(answer, field_no(a), field_no(b));
  // With "N" in TVA(35), page 5 gets "X" in field 8 and "N/A" in 9, and the follow-up answer has
  // no effect. A blank leaves all four fields as they were.
  if (begins_with(answer, 'Y'))
    MARKYN(follow_up, field_no(c), field_no(d));
  else if (begins_with(answer, 'N') || begins_with(answer, 'D'))
    put_field(c, "N/A");
}

// A MARKYND answer that puts "N/A" into its first field for any other answer when the amount
// AMOUNTS(86) is 0 or less.
void answer_by_income(std::string_view answer, int a, int b) {
  MARKYND(answer, field_no(a), field_no(b));
  const char c = answer_of(answer);
  // A blank answer with AMOUNTS(86) at exactly 0 gives "N/A"; above 0 the field is left as it was.
  if (c != 'Y' && c != 'N' && c != 'D' && state().AMOUNTS(86) <= Amount(0)) put_field(a, "N/A");
}

// Call this after the marks of its fields, since a later mark would replace the padded value. An
// "X" gets (3 - 1) / 2 = 1 pad character in front, an empty field two.
void centre(std::initializer_list<int> fields) {
  for (const int field : fields) BOXCENTER(field_no(field));
}

}  // namespace

void form990_page1() {
  StateBlock& s = state();
  TAXPERIOD(TaxPeriodKind::full);
  MARKY(s.TVA(7), 4);
  MARKY(s.TVA(4), 7);
  MARKY(s.TVA(5), 9);
  MARKY(s.TVA(6), 13);
  MARKY(s.TVA(2), 15);
  MARKY(s.TVA(11), 29);
  if (begins_with(s.TVA(8), '1')) {
    mark_field(16);
    s.FLDVAL(17) = s.TVB(3).str();
  } else if (begins_with(s.TVA(8), '2')) {
    mark_field(18);
  }
  if (begins_with(s.TVA(9), 'Y')) {
    mark_field(19);
    s.FLDVAL(21) = s.TVB(4).str();
    s.FLDVAL(22) = s.TVB(5).str();
  } else if (begins_with(s.TVA(9), 'N')) {
    mark_field(20);
  }
  // Field 21 takes TVB(4) here as well as above, so either "Y" is enough to fill it.
  if (begins_with(s.TVA(10), 'Y')) {
    mark_field(25);
    s.FLDVAL(21) = s.TVB(4).str();
  } else if (begins_with(s.TVA(10), 'N')) {
    mark_field(26);
  }
  accounting_method_marks(23, 24, 27, 28);

  // The N02 ranges skip 4, 10, 11 and 16; schedule 1, list 1 and schedule 2 are called at those
  // places, so moving a call changes the sequence.
  SUPPLIST("N02", 1, 3, 0);
  SUPP990_1(1);
  SUPPLIST("N02", 5, 9, 0);
  write_page_lists(kInvestmentIncome);
  SUPPLIST("N02", 12, 15, 0);
  SUPP990_1(2);
  SUPPLIST("N02", 17, 18, 0);
  SUPP990_1(3);
}

void form990_page2() {
  StateBlock& s = state();
  if (begins_with(s.TVA(21), 'Y')) {
    mark_field(110);
    for (int k = 0; k <= 3; ++k) s.FLDVAL(112 + k) = s.TVD(263 + k).str();
  } else if (begins_with(s.TVA(21), 'N')) {
    mark_field(111);
  }
  // Only the first character is tested, and a blank does not pass. ZEROSHOW takes a character off
  // the layout at each call, so it must run just once for a field.
  for (int k = 0; k <= 3; ++k)
    if (answer_of(s.TVD(58 + k)) == '0') ZEROSHOW(field_no(11 + k));

  SUPP990_1(4);
  SUPP990_1(5);
  SUPPLIST("N03", 4, 37, 0);
  SUPPLIST("N04", 1, 36, 0);
  SUPP990_1(6);
  SUPP990_1(7);
  write_page_lists(kProgramServices);
}

void form990_page3() {
  StateBlock& s = state();
  const auto any_filled = [&s](std::initializer_list<int> cells) {
    for (const int k : cells)
      if (is_filled(s.TVD(k))) return true;
    return false;
  };
  if (any_filled({322, 323, 337, 338, 339})) mark_field(61);
  if (any_filled({325, 326, 340, 341, 342})) mark_field(68);

  SUPPLIST("N06", 1, 27, 0);
  SUPPLIST("N06", 29, 31, 0);
  SUPPLIST("N06", 32, 33, 0);
  SUPPLIST("N06", 34, 35, 0);
  SUPPLIST("N07", 1, 4, 0);
  SUPPLIST("N07", 8, 9, 0);
  write_page_lists(kBalanceSheetLists);
  SUPPLIST("N07", 19, 30, 0);
}

void form990_page4() {
  StateBlock& s = state();
  MARKYN(s.TVA(32), 103, 104);
  for (const OfficerRow& row : kOfficers) {
    const std::string_view hours = s.TVB(row.hours);
    if (is_filled(hours)) {
      // A "V" anywhere, in either case, prints "Various"; other hours are read as a number and put
      // in the picture.
      if (INSTR(UCASE(hours), "V") > 0)
        put_field(row.field, "Various");
      else
        s.FLDVAL(row.field) = format_using("######,", VAL(hours));
    }
    if (answer_of(s.TVD(row.amount)) == '0') ZEROSHOW(field_no(row.field + 1));
  }

  SUPPLIST("N071", 1, 4, 0);
  SUPPLIST("N071", 7, 7, 0);
  SUPPLIST("N072", 1, 4, 0);
  SUPPLIST("N072", 7, 7, 0);
  // The loop needs both the open channel and the loaded table, so neither call may move below it.
  STMTOPEN();
  POPINP3();
  // One item is enough for a statement here: these lists never put an item's text in the field.
  for (const ReconciliationList& row : kReconciliationLists) {
    if (LISTCOUNT(row.list) >= 1 && begins_with(s.TVA(row.answer), 'Y')) {
      s.FLDVAL(row.field) = s.STMTREF.str();
      // Set afresh for each list, so nothing LISTSTMT might leave in them reaches the next one.
      std::string kind = "R";
      std::int16_t count = 0;
      LISTSTMT(row.list, row.title1, row.title2, kind, count);
    }
  }
  STMTCLOSE();
  SUPP990_1(8);
}

void form990_page5() {
  StateBlock& s = state();
  MARKYND(s.TVA(33), 3, 4);
  MARKYND(s.TVA(34), 5, 6);
  answer_with_follow_up(s.TVA(35), 7, 8, s.TVA(46), 9, 10);
  MARKYND(s.TVA(36), 11, 12);
  MARKYND(s.TVA(37), 13, 14);
  if (begins_with(s.TVA(37), 'Y')) {
    s.FLDVAL(15) = s.TVH(46).str();
    mark_field(begins_with(s.TVA(17), 'Y') ? 18 : 17);
  }
  centre({3, 5, 7, 9, 11, 13});
  MARKYND(s.TVA(38), 20, 21);
  MARKYND(s.TVA(39), 22, 23);
  if (begins_with(s.TVA(39), 'Y')) s.FLDVAL(24) = s.TVD(357).str();
  centre({20, 22});
  MARKYND(s.TVA(40), 25, 26);
  MARKYND(s.TVA(296), 27, 28);
  answer_with_follow_up(s.TVA(41), 29, 30, s.TVA(48), 31, 32);
  MARKYND(s.TVA(42), 33, 34);
  // Fields 37 to 40 are emptied when either this answer or the next is "Y".
  if (begins_with(s.TVA(42), 'Y')) clear_fields(37, 40);
  MARKYND(s.TVA(43), 35, 36);
  if (begins_with(s.TVA(43), 'Y')) clear_fields(37, 40);
  centre({25, 27, 29, 31, 33, 35});
  answer_by_income(s.TVA(44), 41, 42);
  answer_by_income(s.TVA(45), 43, 44);
  centre({41, 43});
  MARKYND(s.TVA(49), 49, 50);
  centre({49});
  s.FLDVAL(55) = INDASH(RTRIM(s.TVD(363)), "Z");
  if (begins_with(s.TVA(50), 'Y')) {
    mark_field(56);
    s.FLDVAL(57) = s.TVD(364).str();
  }
}

void form990_page6() {
  if (!begins_with(state().TVA(49), 'Y')) clear_fields(150, 169);
  // Runs whatever TVA(49) holds, because earlier pages may have written statements even when this
  // page's fields are emptied.
  STMTFLUSH();
}

}  // namespace ts
