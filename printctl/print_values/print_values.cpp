#include "printctl/print_values/print_values.h"

#include <array>
#include <string>

#include "common/dates.h"
#include "common/state_block.h"
#include "common/text_format.h"
#include "platform/strings.h"
#include "printctl/page_fields/page_fields.h"

namespace ts {

namespace {

// The estimated-tax due dates the forms print, as the release fixed them.
constexpr std::array<std::string_view, 4> kEstimatedDates = {"041596", "061796", "091696",
                                                             "011597"};

constexpr int kNotSet = -1;

struct Family {
  int last;                    // upper bound of PRTNUMS
  std::array<int, 15> cells;   // the AMOUNTS cell of elements 0..14 (kNotSet: 0)
  int cell21;                  // element 21 (kNotSet: none or 0)
  bool default_year_end_1995;  // a blank year end is "123195" (else "1231" + TAXYEAR)
  int months;                  // the due date's month after the year end
  bool extension;              // TVA(261) "Y" extends it (TVC(240) or month + 9)
  bool weekend_shift;          // a Saturday or Sunday due date moves to the Monday
  bool estimated_dates;        // elements 17 to 20
};

constexpr Family kF1041 = {
    21,    {kNotSet, kNotSet, 26, 21, 27, 40, 39, 37, 162, 163, 164, 165, 36, 161, 38},
    35,    true,
    4,     false,
    false, true};
constexpr Family k5500 = {
    20, {kNotSet, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, kNotSet, false, 3, true, true, false};
constexpr Family k990 = {
    21,   {kNotSet, 0, 187, 0, 199, 205, 208, 203, 346, 347, 348, 349, 1427, 345, 204},
    202,  false,
    5,    true,
    true, true};

// The 15th of a month as a date text. Years up to 1999 in the two-digit form MMDDYY; later years
// with all four digits (MM/DD/YYYY), since a two-digit year reads back as 19YY.
std::string fifteenth(int month, int year) {
  if (year <= 1999) return ZFILL(Amount(month), 2) + ZFILL(Amount(15), 2) + ZFILL(Amount(year), 2);
  return ZFILL(Amount(month), 2) + "/15/" + ZFILL(Amount(year), 4);
}

}  // namespace

std::string fifteenth_after(std::int32_t serial, int months) {
  int year = SERYEAR(serial);
  int month = SERMONTH(serial) + months;
  if (month > 12) {
    month -= 12;
    ++year;
  }
  return fifteenth(month, year);
}

namespace {

std::int32_t serial(std::string text) {
  return DAYSERIAL(text);
}

void print_values(const Family& f) {
  auto& s = state();
  auto& v = s.PRTNUMS;
  v.redim(Bounds(0, f.last));
  for (int i = 1; i <= 14; ++i)
    if (f.cells[static_cast<std::size_t>(i)] != kNotSet)
      v(i) = s.AMOUNTS(f.cells[static_cast<std::size_t>(i)]);
  if (f.last >= 21 && f.cell21 != kNotSet) v(21) = s.AMOUNTS(f.cell21);

  const std::string& entered = s.TVC(2).str();
  std::string year_end;
  if (!is_filled(entered))
    year_end = f.default_year_end_1995 ? "123195" : "1231" + s.TAXYEAR;
  else
    year_end = RTRIM(entered);
  const std::int32_t end = serial(year_end);
  v(16) = Amount(end);

  std::string due = fifteenth_after(end, f.months);
  if (f.extension && s.TVA(261).str().front() == 'Y') {
    const std::string extended = TRIM(s.TVC(240));
    due = extended.empty() ? fifteenth_after(end, 9) : extended;
  }
  std::int32_t d = serial(due);
  if (f.weekend_shift) {
    if (WEEKDAYNO(d) == 7) d += 2;
    if (WEEKDAYNO(d) == 1) d += 1;
  }
  v(15) = Amount(d);
  for (std::size_t k = 0; k < kEstimatedDates.size(); ++k)
    v(static_cast<std::int64_t>(17 + k)) =
        f.estimated_dates ? Amount(serial(std::string(kEstimatedDates[k]))) : Amount();
}

}  // namespace

void FVORN31() {
  print_values(kF1041);
}

void BVORN20() {
  print_values(k5500);
}

void NVORN20() {
  print_values(k990);
}

}  // namespace ts
