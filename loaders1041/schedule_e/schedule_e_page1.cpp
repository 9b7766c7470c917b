/*
 * Fills one sheet of up to three properties by reading its slot 4 records in turn, computing each
 * one's cells and then printing them as a column. The cells are shared by all properties, so each
 * must be computed and printed before the next record is read. An amount from K-1s takes a column
 * of its own after the last property and counts as one more when deciding whether totals are
 * printed. COPYNO and FILESLOT change during the work and are restored at the end.
 */
#include <algorithm>
#include <cstdint>
#include <string>

#include "common/calc_helpers.h"
#include "common/name_format.h"
#include "common/state_block.h"
#include "common/typed_vars.h"
#include "loaders1041/fiduciary_schedules/fiduciary_schedules.h"
#include "loaders1041/page_values/page_values.h"
#include "loaders1041/schedule_e/schedule_e.h"
#include "platform/number_text.h"
#include "platform/strings.h"
#include "printctl/page_fields/page_fields.h"
#include "statements/list_statements/list_statements.h"

namespace ts {

namespace {

// The order matters: entry k prints cell 758 + k.
constexpr int kTotalFields[] = {18, 22, 47, 90, 94, 104, 105, 106};

// Days rented given and fewer than 15.
bool rented_under_15_days() {
  const std::string_view rented = state().TVB(29);
  return is_filled(rented) && val_amount(rented) < Amount(15);
}

// The property cells of record r.
void property_cells(std::int32_t r) {
  // Clearing first keeps the previous property's results out of the cells that a branch below
  // leaves unset.
  for (int c = 256; c <= 260; ++c) amount_cell(c) = Amount();
  for (int c = 750; c <= 757; ++c) amount_cell(c) = Amount();
  amount_cell(750) = tvd_amount(1260);
  amount_cell(751) = tvd_amount(1261);
  amount_cell(752) = tvd_amount(1270);
  Amount expenses;
  for (int i = 1263; i <= 1276; ++i) expenses += tvd_amount(i);
  amount_cell(256) = expenses;
  amount_cell(753) = amount_cell(256);
  amount_cell(257) = amount_cell(1200 + r) + tvd_amount(1277);
  amount_cell(754) = amount_cell(257);
  amount_cell(258) = amount_cell(256) + amount_cell(257);
  amount_cell(259) = amount_cell(750) + amount_cell(751) - amount_cell(258);
  // Leaves cells 755 to 757 at zero and cell 259 without the limit below.
  if (rented_under_15_days()) return;
  const std::string_view limit = state().TVD(1262);
  // A loss of 8,000 with an entered limit of 5,000 becomes -5,000; a blank limit changes nothing.
  if (is_filled(limit) && amount_cell(259) < Amount() &&
      magnitude(tvd_amount(1262)) < magnitude(amount_cell(259)))
    amount_cell(259) = -magnitude(tvd_amount(1262));
  amount_cell(260) = Amount();
  // A gain goes to cell 755. A loss goes to cell 756 only when cell 751 is not zero; otherwise
  // cells 755 to 757 all stay zero.
  if (amount_cell(259) > Amount())
    amount_cell(755) = amount_cell(259);
  else if (!amount_cell(751).is_zero())
    amount_cell(756) = magnitude(amount_cell(259));
  amount_cell(757) = amount_cell(755) - magnitude(amount_cell(756));
}

// The personal-use answer of a property whose question applies: days rented "0" is yes, otherwise
// more days of personal use than the greater of 14 and a tenth of the days rented.
bool personal_use() {
  const StateBlock& s = state();
  const std::string_view rented = s.TVB(29);
  const Amount days = val_amount(rented);
  if (is_filled(rented) && days.is_zero()) return true;
  Amount tenth;
  // Rounds the tenth to a whole day, halves up: 155 days give 15.5 + 0.5 = 16. For 200 days the
  // limit is 20, so 21 personal days are needed.
  if (!days.is_zero()) tenth = floor_whole(days * Amount::from_raw(1000) + Amount::from_raw(5000));
  return val_amount(s.TVB(30)) > MAXOF(Amount(14), tenth);
}

// Column c runs from 1 to 3 and selects the fields: column 2 has its heading lines in 7 and 8 and
// its boxes in 9 and 10.
void fill_column(int c, std::int32_t r, std::int32_t count) {
  StateBlock& s = state();
  const std::string_view first_line = !is_filled(s.TVH(155)) ? s.TVH(154) : s.TVH(155);
  s.FLDVAL(4 * c - 1) = RTRIM(first_line);
  s.FLDVAL(4 * c) = TRIM(s.TVH(187));
  if (begins_with(s.TVA(179), 'Y') && personal_use()) {
    mark_field(4 * c + 1);
    // Such a property shows only its heading, this note and the box; the return skips its amounts,
    // lists and totals.
    if (val_amount(s.TVB(29)) < Amount(15)) {
      s.FLDVAL(4 * c - 1) += "-Rented < 15 Days";
      return;
    }
  } else {
    mark_field(4 * c + 2);
    if (is_filled(s.TVD(1261))) put_field(4 * c + 2, "");
  }
  s.FLDVAL(c + 14) = s.TVD(1260).str();
  s.FLDVAL(c + 18) = s.TVD(1261).str();
  // Each expense row takes three fields, one per column. Two loops are needed because field 47,
  // between the rows, belongs to the totals.
  for (int j = 0; j < 8; ++j) s.FLDVAL(c + 22 + 3 * j) = s.TVD(1263 + j).str();
  for (int j = 0; j < 5; ++j) s.FLDVAL(c + 47 + 3 * j) = s.TVD(1271 + j).str();

  SUPPLIST("FSCHE3", 4, 5, 4);
  SUPPLIST("FSCHE3", 10, 10, 4);
  SUPPLIST("FSCHE4", 1, 13, 4);
  SUPPLIST("FSCHE4", 18, 18, 4);

  if (begins_with(s.TVA(180), 'Y')) {
    std::int16_t n = 0;
    for (int i = 1394; i <= 1403; ++i)
      if (is_filled(s.TVD(i))) ++n;
    // Fields 63 to 83 in steps of 4 are row labels shared by the three columns. A label starting
    // with "PRIOR" is kept because an earlier column may have set it below.
    for (int f = 63; f <= 83; f += 4)
      if (UCASE(LEFTTEXT(s.FLDVAL(f), 5)) != "PRIOR") put_field(f, "");
    s.FLDVAL(63) = s.STMTREF.str();
    FIDSUP2(15, n, static_cast<std::int16_t>(r));
  } else if (!tvd_amount(1276).is_zero()) {
    put_field(63, "Other Expenses");
  }
  if (begins_with(s.TVA(182), 'Y') && is_filled(s.TVD(1281))) {
    put_field(67, "Prior Unused Rental Exp.");
    s.FLDVAL(67 + c) = LTRIM(s.TVD(1281));
  }

  s.FLDVAL(c + 86) = amount_value(amount_cell(256));
  s.FLDVAL(c + 90) = amount_value(amount_cell(257));
  s.FLDVAL(c + 94) = amount_value(amount_cell(258));
  s.FLDVAL(c + 97) = amount_value(amount_cell(2700 + r));
  s.FLDVAL(c + 100) = amount_value(magnitude(amount_cell(2800 + r)));
  if (is_filled(s.FLDVAL(c + 18))) put_field(c + 100, "");

  // The K-1 amount needs a column too: three properties and a K-1 make 4, which no longer fits one
  // sheet, so the totals are blanked.
  const std::int32_t n = count + (amount_cell(776).is_zero() ? 0 : 1);
  if (n < 4) {
    for (int k = 0; k < 8; ++k) s.FLDVAL(kTotalFields[k]) = amount_value(amount_cell(758 + k));
  } else {
    SCHEBCLR();
  }
}

}  // namespace

void SCHEBCLR() {
  for (int f : kTotalFields) put_field(f, "");
}

void schedule_e_page1() {
  StateBlock& s = state();
  const std::int16_t copy = s.COPYNO;
  // Copies 0 to 2 give sheet 1 and copy 3 gives sheet 2, which holds records 4 to 6.
  const std::int16_t sheet = static_cast<std::int16_t>(copy / 3 + 1);
  const bool has_file = slot_file_exists(4);
  if (!has_file && amount_cell(776).is_zero()) return;
  s.COPYNO = sheet;

  const std::int16_t caller_slot = s.FILESLOT;
  std::int32_t count = 0;
  int filled = 0;
  if (has_file) {
    SlotRecords records(4);
    count = records.count();
    const std::int32_t first = 3 * sheet - 2;
    const std::int32_t last = std::min<std::int32_t>(3 * sheet, count);
    for (std::int32_t r = first; r <= last; ++r) {
      records.read(r);
      // COPYNO is the record number while the property is computed and printed, then the sheet
      // number again.
      s.COPYNO = static_cast<std::int16_t>(r);
      property_cells(r);
      fill_column(static_cast<int>(r - first + 1), r, count);
      s.COPYNO = sheet;
      ++filled;
    }
    records.close();
  }

  const Amount k1 = amount_cell(776);
  if (!k1.is_zero()) {
    // The K-1 amount takes the next free column when no later sheet has properties.
    if (count < 3 * sheet) {
      // With three properties, sheet 1 is full and the K-1 goes to column 1 of sheet 2; with four,
      // it takes column 2 there.
      const int c = filled + 1;
      put_field(4 * c - 1, "From attached K1");
      s.FLDVAL(c + 18) = amount_value(k1);
      s.FLDVAL(c + 97) = amount_value(k1);
    }
    // Without properties fill_column never ran, so the totals are written here. With one or two it
    // has already printed them, and with three or more they do not fit one sheet.
    if (count == 0) {
      for (int f : {22, 104, 106}) s.FLDVAL(f) = amount_value(k1);
    } else if (count > 2) {
      SCHEBCLR();
    }
  }
  s.FLDVAL(2) = INDASH(s.TVD(2), "E");
  // Reading the properties replaced the typed values, so a caller working in slot 4 needs its own
  // record loaded again.
  if (caller_slot == 4) reread_caller_record(4);
  s.FILESLOT = caller_slot;
  s.COPYNO = copy;
}

}  // namespace ts
