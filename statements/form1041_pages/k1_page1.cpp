// Schedule K-1 (Form 1041) page 1: the beneficiary's heading, share lines and K-1 package.
#include <array>
#include <string>

#include "common/name_format.h"
#include "common/popinp3.h"
#include "common/state_block.h"
#include "platform/number_text.h"
#include "platform/strings.h"
#include "printctl/page_fields/page_fields.h"
#include "statements/form1041_pages/form1041_pages.h"
#include "statements/k1_letters/k1_letters.h"
#include "statements/k1_shares/k1_shares.h"
#include "statements/list_statements/list_statements.h"
#include "statements/page_loader/page_loader.h"
#include "statements/statement_channels/statement_channels.h"

namespace ts {

namespace {

// One row per supplemental statement. The share is read back from the page field as text, so the
// page must be filled before the table is walked.
struct SupplementalList {
  std::int16_t list;
  std::string_view title1, title2;
  std::int16_t field;  // the page field of the beneficiary's share
  std::int16_t flag;   // TVA index of the beneficiary's request
  int ratio;           // 1, 2 or 3
};

constexpr std::array<SupplementalList, 8> kLists = {{
    {2, "Line 10 Schedule K-1 (Form 1041)", "Foreign Taxes", 33, 137, 1},
    {3, "Line 11a Schedule K-1 (Form 1041)", "Accelerated Depreciation", 34, 138, 2},
    {4, "Line 11b Schedule K-1 (Form 1041)", "Depletion", 35, 139, 3},
    {5, "Line 11c Schedule K-1 (Form 1041)", "Amortization", 36, 140, 2},
    {6, "Line 11d Schedule K-1 (Form 1041)", "Exclusion Items", 37, 141, 1},
    {7, "Line 12f Schedule K-1 (Form 1041)", "Other Distributions", 44, 142, 1},
    {8, "Line 13b Schedule K-1 (Form 1041)", "Tax-exempt Interest", 48, 143, 1},
    {9, "Line 13c Schedule K-1 (Form 1041)", "Other Items", 50, 144, 1},
}};

const Amount kPercent = Amount::from_raw(100);  // 0.01

}  // namespace

void k1_page1() {
  StateBlock& s = state();
  // These resets precede the early returns, so a beneficiary that is skipped still leaves channel
  // 5 restarted and the share cells at 0.
  s.CHANNEL = 5;
  s.CHANNELS(5).CHPAGE = 1;
  s.LINECOUNT(5) = 0;
  for (int c = 2200; c <= 2235; ++c) s.AMOUNTS(c) = Amount{};
  if (!slot_file_exists(1)) return;
  if (s.AMOUNTS(21) < Amount{} && s.AMOUNTS(7) >= Amount{} && !is_yes(s.TVA(5))) return;
  tax_year_heading();

  SlotRecords beneficiary(1);
  beneficiary.read(s.COPYNO);
  s.FLDVAL(5) = TRIM(s.TVH(1));
  s.FLDVAL(7) = INDASH(s.TVD(806), "S");
  s.FLDVAL(8) = INDASH(s.TVD(2), "E");
  s.FLDVAL(9) = TRIM(s.TVH(92));
  s.FLDVAL(11) = TRIM(s.TVH(93));
  s.FLDVAL(13) = TRIM(s.TVH(94));
  s.FLDVAL(10) = TRIM(s.TVH(3));
  s.FLDVAL(12) = TRIM(s.TVH(4));
  s.FLDVAL(14) = CSZ(s.TVE(1), s.TVB(1), s.TVD(1));
  // "A" in either answer wins over "F" in the other, so at most one of fields 4 and 6 is marked
  // here.
  const std::string_view a = s.TVA(149), b = s.TVA(136);
  if (a == "A" || b == "A")
    s.FLDVAL(4) = std::string(1, 'X');
  else if (a == "F" || b == "F")
    s.FLDVAL(6) = std::string(1, 'X');

  // Has to run between the clearing of cells 2200 to 2235 and the copying below, which takes the
  // shares from those cells.
  beneficiary_share_lines();
  // Cells 2200 to 2225 land in fields 17 to 42 without gaps; the following cells skip fields 43
  // and 45 and are placed singly.
  for (int i = 0; i <= 25; ++i) s.FLDVAL(17 + i) = decimal_text(s.AMOUNTS(2200 + i));
  s.FLDVAL(44) = decimal_text(s.AMOUNTS(2226));
  s.FLDVAL(46) = decimal_text(s.AMOUNTS(2227));
  s.FLDVAL(47) = decimal_text(s.AMOUNTS(2228));
  s.FLDVAL(48) = decimal_text(s.AMOUNTS(2229));
  // Amounts go to the even fields and the reference to the odd field before: cell 2230 fills field
  // 50 and, when not zero, puts the reference in 49; cell 2235 does the same with 60 and 59.
  for (int i = 0; i <= 5; ++i) {
    const int field = 50 + 2 * i;
    s.FLDVAL(field) = decimal_text(s.AMOUNTS(2230 + i));
    if (!s.AMOUNTS(2230 + i).is_zero()) s.FLDVAL(field - 1) = s.STMTREF.str();
  }

  // The page's three statements of screen items read the chain of entry 149 once.
  const KeptScreenItems screen_items;
  SUPPLIST("F12", 1, 2, 1);
  const std::string_view letter_switch = s.SETUP(73);
  if (is_filled(letter_switch) && !begins_with(letter_switch, 'N')) {
    SETTRAN();
    TRANFILES(1);
    K1LETTERS();
  }
  POPINP3();
  // Own copies keep the heading the same for all the lists, whatever the calls in between do to
  // the typed values.
  const std::string name = s.TVH(92).str();
  const std::string address1 = s.TVH(93).str();
  const std::string address2 = s.TVH(94).str();
  const std::string number = s.TVD(806).str();
  // Percentages become fractions: 30 in TVD(808) and 10 in TVD(810) give 0.40. A table row's ratio
  // counts from 1, hence the - 1 where it is used.
  const std::array<Amount, 3> ratios = {
      (val_amount(s.TVD(808)) + val_amount(s.TVD(810))) * kPercent,
      val_amount(s.TVD(813)) * kPercent, val_amount(s.TVD(814)) * kPercent};

  // Chosen again because the items and letters above ran in between; the same is done after the
  // "F12" call inside the loop.
  s.CHANNEL = 5;
  STMTOPEN();
  s.LOADFLAG = 0;
  // Shared by all the lists, whereas counter starts again at 0 for each.
  std::int16_t banner_state = 0;
  for (const SupplementalList& l : kLists) {
    if (l.list == 7) {
      SUPPLIST("F12", 8, 12, 1);
      s.CHANNEL = 5;
    }
    const Amount amount = val_amount(s.FLDVAL(l.field));
    // A list needs the beneficiary's request, a share above 0 and at least one entry; a negative
    // share is skipped as well.
    if (!is_yes(s.TVA(l.flag)) || amount <= Amount{} || LISTCOUNT(l.list) <= 0) continue;
    std::int16_t counter = 0;
    PRTLISTF(l.list, l.title1, l.title2, address1, address2, "R", banner_state, counter, name,
             number, ratios[static_cast<std::size_t>(l.ratio - 1)], amount);
  }
  // If no list was printed this is still 0, and no new page is started before the channel closes.
  s.LOADFLAG = banner_state;
  if (s.LOADFLAG != 0) STMTNEWPG();
  STMTCLOSE();
  SUPPLIST("FK1", 0, 0, 1);
  beneficiary.close();
}

}  // namespace ts
