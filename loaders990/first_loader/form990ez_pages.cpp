/*
 * Fills the print fields of the two Form 990EZ pages from the typed answers in the shared state
 * block and writes their lists and schedules. Page 1 sends its numbered lists through
 * write_page_lists, which opens and closes the statement channel itself; page 2 opens it by hand
 * around one LISTONLY call. The order of the calls is the order in which the statements are
 * written.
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
#include "platform/strings.h"
#include "printctl/page_fields/page_fields.h"
#include "statements/list_statements/list_statements.h"
#include "statements/statement_channels/statement_channels.h"

namespace ts {

namespace {

constexpr std::string_view kPartI = "Form 990EZ - Part I";
constexpr std::string_view kPartII = "Form 990EZ - Part II - Balance Sheets";

// A row holds the list number, the TVA index of its answer, the print field and two titles. Field
// 0 means that the list goes to a statement only, as with list 65; list 64 can also put its single
// item or its statement reference into field 39.
constexpr PageList kLists[] = {
    {64, 270, 39, kPartI, "Line 8 - Other Revenue"},
    {65, 271, 0, kPartI, "Line 10 - Grants and Similar Amounts Paid"},
    {66, 272, 48, kPartI, "Line 16 - Other Expenses"},
    {67, 273, 0, kPartI, "Line 20 - Other Changes in Net Assets or Fund Balances"},
    {68, 274, 59, kPartII, "Line 24 - Other Assets"},
    {69, 275, 64, kPartII, "Line 26 - Total Liabilities"},
};

}  // namespace

void form990ez_page1() {
  StateBlock& s = state();
  TAXPERIOD(TaxPeriodKind::full);
  MARKY(s.TVA(7), 4);
  MARKY(s.TVA(4), 7);
  MARKY(s.TVA(5), 8);
  MARKY(s.TVA(6), 12);
  MARKY(s.TVA(2), 13);
  MARKY(s.TVA(287), 23);
  if (begins_with(s.TVA(286), '1')) {
    mark_field(20);
    s.FLDVAL(21) = s.TVB(187).str();
  } else if (begins_with(s.TVA(286), '2')) {
    mark_field(22);
  }
  accounting_method_marks(15, 16, 17, 18);

  SUPPLIST("NEZ1", 1, 1, 0);
  SUPP990_3(23);
  SUPPLIST("NEZ1", 3, 7, 0);
  SUPP990_3(24);
  SUPPLIST("NEZ1", 9, 10, 0);
  write_page_lists(kLists);
  SUPPLIST("NEZ1", 15, 19, 0);
  SUPPLIST("NEZ2", 1, 6, 0);
}

void form990ez_page2() {
  StateBlock& s = state();
  POPINP3();
  STMTOPEN();
  LISTONLY(70, s.TVA(276), "Form 990EZ - Exempt Organization Tax Return",
           "Part III - Line 31 - Other Program Services", "G&A");
  STMTCLOSE();
  if (begins_with(s.TVA(277), 'Y')) {
    SUPP990_3(25);
  } else {
    // Row k = 2 pairs TVF(278) with TVC(285) and field 42. Only a row in use whose value is zero
    // has its layout changed; an unused row stays as it is.
    for (int k = 0; k <= 3; ++k)
      if (is_filled(s.TVF(274 + 2 * k)) && VAL(s.TVC(281 + 2 * k)) == 0)
        ZEROSHOW(field_no(28 + 7 * k));
  }
  if (begins_with(s.TVA(283), 'Y')) SUPP990_3(26);
  MARKYND(s.TVA(278), 50, 51);
  MARKYND(s.TVA(279), 52, 53);
  if (begins_with(s.TVA(280), 'Y')) {
    put_field(54, " X");
    MARKYN(s.TVA(291), 56, 57, " X");
  } else if (begins_with(s.TVA(280), 'N')) {
    mark_field(55);
    put_field(56, "N/A");
  } else {
    // A blank or other answer puts "N/A" into both first boxes, while "N" marks field 55 and gives
    // "N/A" to the follow-up alone.
    put_field(54, "N/A");
    put_field(56, "N/A");
  }
  MARKYND(s.TVA(281), 58, 59);
  for (const int field : {50, 52, 54, 56, 58}) BOXCENTER(field_no(field));
  MARKYND(s.TVA(282), 61, 62);
  MARKYND(s.TVA(283), 63, 64);
  BOXCENTER(61);
  BOXCENTER(63);
  MARKYND(s.TVA(284), 68, 69);
  BOXCENTER(68);
  s.FLDVAL(74) = INDASH(RTRIM(s.TVD(2001)), "Z");
  MARKY(s.TVA(285), 75);
}

}  // namespace ts
