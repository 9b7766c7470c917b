/*
 * Fills the print fields of ten Form 990-PF pages from the typed answers and amounts in the shared
 * state block. Pages 1 and 2 also write itemised lists, numbered lists and schedules in the order
 * of their calls, and page 6 may write schedule 22. The other pages mark boxes, copy texts, put
 * "N/A" or empty the fields that an answer rules out. Page 12 ends with STMTFLUSH, so the pages
 * that write statements have to run before it.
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

constexpr std::string_view kYes = " X";  // the yes mark of several Form 990-PF answers

constexpr std::string_view kBalanceSheets = "Form 990-PF - Part II Balance Sheets";

constexpr PageList kBalanceSheetLists[] = {
    {15, 169, 0, kBalanceSheets, "Line 10a - Investments - U.S. & State"},
    {16, 170, 0, kBalanceSheets, "Line 10b - Investments - Corp. Stock"},
    {17, 171, 0, kBalanceSheets, "Line 10c - Investments - corp. Bonds"},
    {18, 172, 0, kBalanceSheets, "Line 13 - Investments - Other"},
    {19, 173, 61, kBalanceSheets, "Line 15 - Other Assets"},
    {20, 174, 0, kBalanceSheets, "Line 19 - Support and Revenue for Future Periods"},
    {21, 175, 78, kBalanceSheets, "Line 22 - Other Liabilities"},
};

// List 13 of page 1, list 14 of page 2.
constexpr PageList kGrossProfit[] = {{13, 158, 0, "Form 990-PF - Return of Private Foundation",
                                      "Part I - Line 10c - Gross Profit/Loss"}};
constexpr PageList kOtherLoans[] = {
    {14, 168, 0, "Form 990-PF - Part II - Balance Sheets", "Line 7 - Other Loans Receivable"}};

// The Part III lists of page 2, with a rule of their own.
constexpr std::string_view kAnalysis = "Form 990-PF - Part III - Analysis";
// These rows do not go through write_page_lists: the loop in form990pf_page2 reads them, and there
// a list without a "Y" still sets its field, 103 or 106.
constexpr PageList kAnalysisLists[] = {
    {23, 178, 103, kAnalysis, "Line 3 - Other Increases Not Included in Line 2"},
    {24, 179, 106, kAnalysis, "Line 5 - Decreases Not Included in Line 2"},
};

// A MARKYNO answer whose "Y" asks a follow-up MARKYNO (or MARKYN) answer, and whose other
// answers put "N/A" into the follow-up's first field.
void answer_with_follow_up(std::string_view answer, int a, int b, std::string_view mark_a,
                           std::string_view follow_up, int c, int d, std::string_view mark_c,
                           bool follow_up_n_a) {
  MARKYNO(answer, field_no(a), field_no(b), mark_a);
  if (begins_with(answer, 'Y')) {
    // The flag only picks the routine that marks the follow-up; the "N/A" for an answer other than
    // "Y" is put in either way.
    if (follow_up_n_a)
      MARKYNO(follow_up, field_no(c), field_no(d), mark_c);
    else
      MARKYN(follow_up, field_no(c), field_no(d), mark_c);
  } else {
    put_field(c, "N/A");
  }
}

// Both ends count, so any_yes(199, 204) looks at six answers. The search stops at the first "Y".
bool any_yes(int first, int last) {
  for (int k = first; k <= last; ++k)
    if (begins_with(state().TVA(k), 'Y')) return true;
  return false;
}

}  // namespace

void form990pf_page1() {
  StateBlock& s = state();
  TAXPERIOD(TaxPeriodKind::full);
  MARKY(s.TVA(2), 8);
  MARKY(s.TVA(154), 10);
  MARKY(s.TVA(155), 12);
  MARKY(s.TVA(156), 17);
  MARKY(s.TVA(157), 20);
  MARKY(s.TVA(7), 22);
  switch (answer_of(s.TVA(153))) {
    case '1':
      mark_field(11);
      break;
    case '2':
      mark_field(13);
      break;
    case '3':
      mark_field(14);
      break;
    default:
      break;
  }
  accounting_method_marks(15, 16, 18, 19);

  SUPPLIST("NPF2", 1, 14, 0);
  write_page_lists(kGrossProfit);
  SUPP990_2(13);
  SUPPLIST("NPF3", 1, 12, 0);
  SUPP990_2(14);
  SUPP990_2(15);
  SUPP990_2(16);
  SUPPLIST("NPF3", 28, 31, 0);
  SUPP990_2(17);
  SUPP990_2(18);
  SUPPLIST("NPF3", 41, 52, 0);
  SUPP990_2(19);
  SUPPLIST("NPF3", 58, 59, 0);
}

void form990pf_page2() {
  StateBlock& s = state();
  MARKY(s.TVA(176), 83);
  // "N" marks field 90 at once. Any other answer, "Y" included, marks it when one of the four TVD
  // values is filled; the loop stops at the first, as one is enough.
  if (begins_with(s.TVA(176), 'N')) {
    mark_field(90);
  } else {
    for (const int k : {1402, 1403, 1410, 1411})
      if (is_filled(s.TVD(k))) {
        mark_field(90);
        break;
      }
  }

  SUPPLIST("NPF4", 1, 20, 0);
  SUPPLIST("NPF4", 22, 23, 0);
  SUPPLIST("NPF4", 26, 27, 0);
  SUPPLIST("NPF4", 29, 29, 0);
  SUPPLIST("NPF4", 31, 31, 0);
  SUPPLIST("NPF4", 32, 44, 0);
  SUPP990_2(20);
  SUPP990_2(21);
  write_page_lists(kOtherLoans);
  write_page_lists(kBalanceSheetLists);
  SUPPLIST("NPF5", 1, 14, 0);
  SUPPLIST("NPF5", 16, 18, 0);
  SUPPLIST("NPF5", 20, 22, 0);
  SUPPLIST("NPF5", 24, 26, 0);
  SUPPLIST("NPF5", 28, 33, 0);
  // Part III: a list in use with more than one item goes to a statement; otherwise the field
  // gets the first item's description (empty when the list has none).
  POPINP3();
  STMTOPEN();
  for (const PageList& row : kAnalysisLists) {
    // POPINP3 runs again here, so list 24 is also counted and read after a call of its own, as
    // list 23 is.
    if (row.list == 24) POPINP3();
    // Unlike in LISTFIELD, the answer matters only for the statement. "Y" with three items writes
    // the list and leaves field 103 unset here, without a reference; "Y" with one item, or no "Y"
    // at all, copies the first item.
    if (begins_with(s.TVA(row.answer), 'Y') && LISTCOUNT(row.list) > 1) {
      std::string kind = "R";
      std::int16_t count = 0;
      LISTSTMT(row.list, row.title1, row.title2, kind, count);
    } else {
      s.FLDVAL(row.field) = LISTITEM1(row.list, 1, 1);
    }
  }
  STMTCLOSE();
  SUPPLIST("NPF6", 2, 13, 0);
}

void form990pf_page3() {
  MARKYN(state().TVA(185), 65, 66);
}

void form990pf_page4() {
  StateBlock& s = state();
  if (begins_with(s.TVA(187), 'Y')) {
    mark_field(3);
    s.FLDVAL(4) = INDASH(RTRIM(s.TVC(119)), "D");
    put_field(5, "N/A");
  } else {
    s.FLDVAL(5) = format_using("###,###,###.", s.AMOUNTS(651));
  }
  MARKY(s.TVA(188), 6);
  if (!s.AMOUNTS(2027).is_zero()) mark_field(16);
  // Row k = 4 takes TVA(193) to fields 30 and 31, just below the pair 32 and 33 of the next
  // answer.
  for (int k = 0; k <= 4; ++k)
    MARKYNO(s.TVA(189 + k), field_no(22 + 2 * k), field_no(23 + 2 * k), kYes);
  answer_with_follow_up(s.TVA(194), 32, 33, kYes, s.TVA(205), 34, 35, kYes, false);
  MARKYNO(s.TVA(195), 36, 37, kYes);
  MARKYNO(s.TVA(196), 38, 39, kYes);
  answer_with_follow_up(s.TVA(197), 40, 41, kYes, s.TVA(206), 43, 44, kYes, true);
  MARKYNO(s.TVA(198), 45, 46, kYes);
  MARKYNO(s.TVA(219), 47, 48, kYes);
  answer_with_follow_up(s.TVA(221), 49, 50, "X", s.TVA(226), 51, 52, "X", true);
  s.FLDVAL(56) = INDASH(s.TVD(1463), "z");
  if (begins_with(s.TVA(222), 'Y')) {
    mark_field(57);
    s.FLDVAL(58) = s.TVD(1472).str();
  }
}

void form990pf_page5() {
  StateBlock& s = state();
  // TVA(199) to TVA(204) fill the pairs 3/4 to 13/14. One "Y" among them opens the question at
  // field 15, which otherwise reads "N/A".
  for (int k = 0; k <= 5; ++k) MARKYN(s.TVA(199 + k), field_no(3 + 2 * k), field_no(4 + 2 * k));
  if (any_yes(199, 204))
    MARKYNO(s.TVA(207), 15, 16);
  else
    put_field(15, "N/A");
  if (begins_with(s.TVA(220), 'Y')) {
    mark_field(17);
    mark_field(52);
  }
  MARKYNO(s.TVA(208), 18, 19);
  // "Y" copies TVD(1464) to TVD(1467) into fields 22 to 25, and a second "Y" in TVA(223) copies
  // TVD(1468) to TVD(1471) into 28 to 31. "N" puts "N/A" into field 26, but a blank answer touches
  // none of these fields.
  if (begins_with(s.TVA(209), 'Y')) {
    mark_field(20);
    for (int k = 0; k <= 3; ++k) s.FLDVAL(22 + k) = s.TVD(1464 + k).str();
    MARKYNO(s.TVA(223), 26, 27);
    if (begins_with(s.TVA(223), 'Y'))
      for (int k = 0; k <= 3; ++k) s.FLDVAL(28 + k) = s.TVD(1468 + k).str();
  } else if (begins_with(s.TVA(209), 'N')) {
    mark_field(21);
    put_field(26, "N/A");
  }
  if (begins_with(s.TVA(210), 'Y')) {
    mark_field(32);
    MARKYN(s.TVA(224), 34, 35);
  } else {
    // Unlike TVA(209) above, a blank answer here also puts "N/A" into the follow-up; only "N"
    // marks field 33.
    if (begins_with(s.TVA(210), 'N')) mark_field(33);
    put_field(34, "N/A");
  }
  MARKYNO(s.TVA(211), 36, 37);
  MARKYNO(s.TVA(212), 38, 39);
  MARKYN(s.TVA(213), 40, 41);
  MARKYN(s.TVA(214), 42, 43);
  MARKYN(s.TVA(215), 44, 45);
  if (begins_with(s.TVA(216), 'Y')) {
    mark_field(46);
    MARKYN(s.TVA(225), 53, 54);
  } else if (begins_with(s.TVA(216), 'N')) {
    mark_field(47);
  }
  MARKYN(s.TVA(217), 48, 49);
  // The range takes in TVA(216), although that answer is marked by hand above and not by MARKYN.
  if (any_yes(213, 217))
    MARKYNO(s.TVA(218), 50, 51);
  else
    put_field(50, "N/A");
}

void form990pf_page6() {
  StateBlock& s = state();
  if (begins_with(s.TVA(267), 'Y')) {
    SUPP990_2(22);
  } else {
    // Row k = 1 pairs TVF(173) with TVD(1480) and field 16. The layout changes only when the row
    // is in use and its value is zero.
    for (int k = 0; k <= 3; ++k)
      if (is_filled(s.TVF(171 + 2 * k)) && VAL(s.TVD(1476 + 4 * k)) == 0)
        ZEROSHOW(field_no(9 + 7 * k));
  }
  // The first parameter is generic because both TVF and TVH are passed to it. One filled cell is
  // enough to keep the whole block from being replaced by the "--- NONE ---" text.
  const auto all_blank = [](auto& values, std::initializer_list<int> cells) {
    for (const int k : cells)
      if (is_filled(values(k))) return false;
    return true;
  };
  if (all_blank(s.TVF, {179, 181, 183, 185, 187})) {
    put_field(31, "--- NONE ---");
    clear_fields(33, 66);
  }
  if (all_blank(s.TVH, {102, 104, 106, 108, 110})) {
    put_field(67, "--- NONE ---");
    clear_fields(68, 87);
  }
}

void form990pf_page7() {
  if (begins_with(state().TVA(227), 'Y')) {
    mark_field(25);
    clear_fields(26, 36);
  }
}

void form990pf_page8() {
  // Page 1 passes this same answer to MARKY with field 12. Here a "Y" empties fields 3 and 15,
  // each given as a range of one field.
  if (begins_with(state().TVA(155), 'Y')) {
    clear_fields(3, 3);
    clear_fields(15, 15);
  }
}

void form990pf_page9() {
  StateBlock& s = state();
  if (begins_with(s.TVA(228), '1'))
    mark_field(4);
  else if (begins_with(s.TVA(228), '2'))
    mark_field(5);
  MARKY(s.TVA(229), 72);
}

void form990pf_page12() {
  StateBlock& s = state();
  // Row k = 8 is TVA(238) with fields 19 and 20. Anything but "Y" or "D", a blank included, marks
  // the second box, and only the "Y" mark is centred.
  for (int k = 0; k <= 8; ++k) {
    const std::string_view answer = s.TVA(230 + k);
    const int field = 3 + 2 * k;
    if (begins_with(answer, 'Y')) {
      mark_field(field);
      BOXCENTER(field_no(field));
    } else if (begins_with(answer, 'D')) {
      put_field(field, "N/A");
    } else {
      mark_field(field + 1);
    }
  }
  if (begins_with(s.TVA(239), 'Y')) {
    mark_field(85);
  } else {
    mark_field(86);
    clear_fields(87, 101);
  }
  MARKY(s.TVA(240), 104);
  STMTFLUSH();
}

}  // namespace ts
