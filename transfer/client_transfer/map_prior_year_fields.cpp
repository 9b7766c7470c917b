#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <vector>

#include "common/state_block.h"
#include "common/typed_vars.h"
#include "exemptcalc/field_access/field_access.h"
#include "exemptcalc/form990_calc/form990_calc.h"
#include "exemptcalc/schedule_b/schedule_b.h"
#include "platform/dos.h"
#include "platform/file_services.h"
#include "platform/integers.h"
#include "platform/number_text.h"
#include "platform/strings.h"
#include "transfer/client_transfer/client_transfer.h"
#include "transfer/list_copy/list_copy.h"
#include "transfer/notes/notes.h"
#include "transfer/transfer_check/transfer_check.h"

namespace ts {

namespace {

struct MapRow {
  std::int16_t old_field = 0;
  std::string type;
  std::int16_t new_field = 0;
  std::int16_t old_list = 0;
  std::int16_t new_list = 0;
  std::int16_t form = 0;

  bool list_row() const { return old_list > 0 && new_list > 0; }
  bool field_row() const { return !list_row() && old_field > 0 && !type.empty() && new_field > 0; }
  bool ending_date() const { return field_row() && type == "C" && new_field == 2; }
  bool beginning_date() const { return field_row() && type == "C" && new_field == 1; }
};

std::vector<MapRow> read_map(const std::string& name) {
  Dos& d = dos();
  std::vector<MapRow> rows;
  const int number = d.free_file();
  about_file(name, [&] {
    d.open(name, FileMode::input, number);
    const std::int16_t count = CINT(d.input_number(number));
    for (std::int16_t k = 1; k <= count; ++k) {
      MapRow row;
      row.old_field = CINT(d.input_number(number));
      row.type = TRIM(d.input_item(number));
      row.new_field = CINT(d.input_number(number));
      row.old_list = CINT(d.input_number(number));
      row.new_list = CINT(d.input_number(number));
      row.form = CINT(d.input_number(number));
      rows.push_back(std::move(row));
    }
    d.close(number);
  });
  return rows;
}

bool typed_letter(std::string_view type) {
  return type.size() == 1 && type[0] >= 'A' && type[0] <= 'H';
}

// Places v into the typed element and tells whether the element now begins with a non-blank.
bool place(std::string_view type, std::int16_t field, std::string_view v) {
  if (!typed_letter(type)) return false;
  SETVAR(type, field, v);
  const std::string now = GETVAR(type, field);
  return !now.empty() && now.front() != ' ';
}

std::string abs_text(double value) {
  return decimal_text(std::fabs(value));
}

// "A" -> "C", "B" -> "A", "C" -> "O" of the upper-cased value; other values unchanged.
std::string organisation_code(const std::string& v) {
  const std::string upper = UCASE(v);
  if (upper == "A") return "C";
  if (upper == "B") return "A";
  if (upper == "C") return "O";
  return v;
}

std::string without_dashes(std::string v) {
  std::erase(v, '-');
  return v;
}

// Form 1041 field 549: last year's amount carried through fields 101 to 140, each step brought
// to the nearest whole number (halves to even).
std::string fiduciary_carryover(const std::string& v) {
  const StateBlock& s = state();
  const auto f = [&](std::int16_t k) { return VAL(s.PYFIELDS(k)); };
  const double r1 = std::nearbyint(VAL(v) + f(101));
  const double r2 = std::nearbyint(r1 - (f(102) + f(103) + f(104) + f(106)));
  const double r3 = std::nearbyint(r2 + f(107) + f(108) + f(140));
  return decimal_text(r3 == 0 ? 0.0 : r3);
}

struct FlagRange {
  std::int16_t first;
  std::int16_t last;
  std::int16_t flag_field;
};
// Form 990-family flag fields of type "A" set from ranges of last year's fields.
constexpr std::array<FlagRange, 8> kForm990Flags = {{{2105, 2154, 166},
                                                     {471, 502, 12},
                                                     {503, 517, 14},
                                                     {518, 529, 15},
                                                     {530, 569, 17},
                                                     {827, 851, 71},
                                                     {852, 891, 72},
                                                     {908, 955, 73}}};

// Form 5500 fields whose non-empty value becomes a code.
struct PlanCode {
  std::int16_t field;
  const char* code;
};
constexpr std::array<PlanCode, 7> kPlanCodes = {
    {{939, "1"}, {940, "2"}, {591, "D"}, {592, "M"}, {593, "P"}, {594, "S"}, {595, "E"}}};
// Form 5500 numeric texts cleaned of everything but a leading "-", digits and points.
constexpr std::array<std::int16_t, 23> kPlanNumbers = {6,   8,   11,  13,  28,  29,  30,  109,
                                                       112, 204, 319, 320, 321, 421, 456, 459,
                                                       510, 703, 816, 817, 818, 819, 950};

// The conversions of a field row's value, in order: the dates (any return type), then those of
// the return type.
std::string convert(const MapRow& row, std::string v, const PriorYearReturn& last,
                    const std::string& ending_date) {
  if (row.ending_date()) v = next_year_date(v);
  if (row.beginning_date()) v = day_after(ending_date);
  const std::int16_t old = row.old_field;
  switch (last.kind().type) {
    case 'C':
      if (old == 631 || old == 636) v = VAL(v) < 0 ? abs_text(VAL(v)) : "";
      if (old == 637) v = VAL(v) != 0 ? abs_text(VAL(v)) : "";
      if (old == 140) v = organisation_code(v);
      break;
    case 'S':
      if (old == 563 || old == 565 || old == 567) v = without_dashes(v);
      if (old == 70) v = organisation_code(v);
      break;
    case 'P':
      if (old == 20) {
        if (v == "1")
          v.assign(1, 'C');
        else if (v == "2")
          v.assign(1, 'A');
        else if (v == "3")
          v.assign(1, 'O');
      }
      if (old == 262) {
        if (v == "Y")
          v.assign(1, 'A');
        else if (v == "N")
          v.assign(1, 'C');
      }
      if (old == 557 || old == 559 || old == 561) v = without_dashes(v);
      break;
    case 'F':
      if (old == 549) v = fiduciary_carryover(v);
      if ((old == 553 || old == 554) && VAL(v) > 0) v.clear();
      break;
    case 'N':
      for (const FlagRange& range : kForm990Flags)
        if (old >= range.first && old <= range.last && !GETNFLD(last.form990_file(), old).empty())
          SETVAR("A", range.flag_field, "Y");
      break;
    case 'B':
      for (const PlanCode& code : kPlanCodes)
        if (old == code.field && !v.empty()) v.assign(code.code);
      if (std::find(kPlanNumbers.begin(), kPlanNumbers.end(), old) != kPlanNumbers.end())
        NUMCLEAN(v);
      break;
    default:
      break;
  }
  return v;
}

// Last year's list of a list row into the new overflow file: a balance list of the return type
// as kind "B"; type B copies only lists 92 (COPYOVF2), 93 and 94 (COPYOVF3).
void copy_list(const PriorYearReturn& last, const MapRow& row) {
  const PriorYearType& kind = last.kind();
  const bool balance = row.old_list >= kind.balance_first && row.old_list <= kind.balance_last;
  const std::string old_file = last.companion("OVF");
  const std::string new_file = state().CLIENTBASE + ".OVF";
  const ListCopy copy{last.lists(), old_file,     kind.overflow_record, row.old_list,
                      new_file,     row.new_list, balance ? "B" : "R"};
  if (kind.type != 'B') {
    COPYOVF(copy);
  } else if (row.old_list == 92) {
    COPYOVF2(copy);
  } else if (row.old_list == 93 || row.old_list == 94) {
    COPYOVF3(copy);
  }
}

// A cell of a calculation on last year's return and the new typed field of type "D" that
// carries it.
struct CarriedCell {
  std::int32_t cell;
  std::int16_t field;
};

// Each cell that is not 0 placed as its decimal text; a zero cell leaves its field as it is.
void carry_cells(const Array1<Amount>& cells, std::span<const CarriedCell> carried) {
  for (const CarriedCell& k : carried)
    if (!cells(k.cell).is_zero()) SETVAR("D", k.field, decimal_text(cells(k.cell)));
}

// Schedule B: the funding deficiency, the credit balance and the alternative-standard excess.
constexpr std::array<CarriedCell, 3> kScheduleBCarried = {{{schedule_b::kFundingDeficiency, 367},
                                                           {schedule_b::kCreditBalance, 376},
                                                           {schedule_b::kAlternativeExcess, 386}}};

// Form 990: the 990-T credit to next year and total tax, the 990-PF credit to next year, its
// operating-foundation figures (cell 326 is never assigned) and its tax on investment income.
constexpr std::array<CarriedCell, 7> kForm990Carried = {
    {{387, 853}, {115, 863}, {288, 1456}, {314, 1555}, {325, 1573}, {326, 1580}, {284, 1733}}};

// The Section 179 carryover of cell 401, kept in PYFIELDS(10) for the depreciation carry
// whatever its value, and the carried cells of last year's Form 990.
void carry_form990(const PriorYearReturn& last) {
  Form990Results results = make_form990_results();
  CALC990(last.form990_file(), results);
  state().PYFIELDS(10) = decimal_text(results(401));
  carry_cells(results, kForm990Carried);
}

}  // namespace

void map_prior_year_fields(const PriorYearReturn& last) {
  const std::string name = mapping_table_name(last.kind().type);
  if (!file_exists(name)) return;
  const std::vector<MapRow> rows = read_map(name);

  // Type N: last year's Form 990 calculations.
  if (last.kind().type == 'N') carry_form990(last);
  // Type B: last year's Schedule B funding figures.
  if (last.kind().type == 'B') {
    ScheduleBResults results = make_schedule_b_results();
    CALC55_93(state().PYFIELDS, results);
    carry_cells(results, kScheduleBCarried);
  }

  std::string ending_date;
  for (const MapRow& row : rows) {
    if (row.ending_date()) {
      ending_date = last.field(row.old_field);
      break;
    }
  }

  for (const MapRow& row : rows) {
    bool flag = false;
    if (row.list_row()) {
      if (row.old_list > last.lists().ubound() || last.lists()(row.old_list).LEFIRST <= 0) continue;
      copy_list(last, row);
      mark_form_present(row.form);
      if (!row.type.empty() && row.new_field > 0) flag = place(row.type, row.new_field, "Y");
    } else if (row.field_row()) {
      const std::string v = convert(row, last.field(row.old_field), last, ending_date);
      if (!TRIM(v).empty()) flag = place(row.type, row.new_field, v);
    }
    if (flag) mark_form_present(row.form);
  }
}

}  // namespace ts
