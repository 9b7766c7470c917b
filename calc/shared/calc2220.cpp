#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "calc/shared/return_cells.h"
#include "calc/shared/shared.h"
#include "common/calc_helpers.h"
#include "common/dates.h"
#include "common/state_block.h"
#include "platform/integers.h"
#include "platform/number_text.h"
#include "platform/strings.h"

namespace ts {

namespace {

// The cells and fields of one return type's Form 2220.
struct Form2220 {
  int b;              // first cell of the form
  int p;              // the total penalty, last cell of the form
  int summary;        // penalty by installment and rate period, 28 cells
  int tax_cell;       // tax before the payments
  int second_field;   // entered amount subtracted from the tax (0: none)
  int credit_cell;    // credit subtracted from the tax
  int t;              // first of the form's entered amounts
  int first_payment;  // the four payments; their dates are TVC(5) to TVC(8)
  int credit_field;   // added to the first installment's payments
  int final_field;    // TVC: the day up to which the penalty runs
  int stop_flag;      // TVA: "S" switches the computation off
};

std::optional<Form2220> form_of(std::string_view rettype) {
  if (rettype.starts_with('C')) return Form2220{920, 1247, 1248, 65, 76, 483, 186, 29, 28, 24, 45};
  if (rettype.starts_with('S')) return Form2220{1000, 1327, 1328, 16, 0, 19, 211, 28, 444, 10, 67};
  return std::nullopt;
}

// The interest-rate periods of the tax year YY: from "MMDD" of YY + first_year to "MMDD" of
// YY + last_year, the rate of a SETUP string (the default when its value is 0) and the days of
// the year the rate is spread over.
struct RatePeriod {
  const char* first;
  int first_year;
  const char* last;
  int last_year;
  int setup;
  double fallback;
  double year_days;
};

constexpr std::array<RatePeriod, 7> kRatePeriods = {{
    {"0415", 0, "0701", 0, 94, 10, 365},
    {"0701", 0, "0101", 1, 95, 9, 365},
    {"0101", 1, "0401", 1, 96, 9, 366},
    {"0401", 1, "0701", 1, 97, 0, 366},
    {"0701", 1, "1001", 1, 98, 0, 366},
    {"1001", 1, "0101", 2, 161, 0, 366},
    {"0101", 2, "0216", 2, 162, 0, 365},
}};
constexpr std::array<int, 4> kInstallmentMonths = {3, 5, 8, 11};
constexpr int kInstallments = 4;
constexpr int kSubPeriods = 4;

struct Rate {
  std::string first, last;
  double percent;
  double year_days;
};

std::array<Rate, kRatePeriods.size()> rates() {
  // The tax year by its own digits, the years after it by the numbers' digits.
  const std::string tax_year = RTRIM(state().TAXYEAR);
  const auto year = [&](int offset) {
    return offset == 0 ? tax_year : std::to_string(TEXTTOINT(tax_year) + offset);
  };
  std::array<Rate, kRatePeriods.size()> out;
  for (std::size_t i = 0; i < kRatePeriods.size(); ++i) {
    const RatePeriod& r = kRatePeriods[i];
    double percent = VAL(state().SETUP(r.setup).str());
    if (percent == 0) percent = r.fallback;
    out[i] = {r.first + year(r.first_year), r.last + year(r.last_year), percent, r.year_days};
  }
  return out;
}

struct Payment {
  std::int32_t day;
  Amount amount;  // whole units; used up as it pays off underpayments
};

// The day of payment m (1 to 4), or 0 when its date is not valid. A blank date is no date, so
// that its amount counts toward the installment of the same number.
std::int32_t payment_day(int m) {
  std::string date = RTRIM(field('C', 4 + m));
  if (BLANKTEST(date) || DATEVALID(date) == 0) return 0;
  return DAYSERIAL(date);
}

// The entered amount rounded to whole units, a half to the even neighbour.
Amount whole_to_even(Amount a) {
  const Amount floor = floor_whole(a);
  const Amount rest = a - floor;
  const Amount half = Amount::from_raw(Amount::kScale / 2);
  if (rest > half) return floor + Amount(1);
  if (rest < half) return floor;
  return (floor.raw() / Amount::kScale) % 2 == 0 ? floor : floor + Amount(1);
}

// The serial of a day of a month of a year (four digits), a month past December counting on into
// the next year. Formed from the four-digit year, as a date text from 2000 on could not be.
std::int32_t serial_of(int month, int day, int year) {
  return CLNG(date_math::serial_of(month, day, year));
}

struct Year {
  std::int32_t begin = 0;
  int begin_month = 0, begin_year = 0;
  int end_month = 0, end_year = 0;
};

Year tax_year() {
  Year y;
  std::string end = RTRIM(field('C', 2));
  if (BLANKTEST(end)) end = "123195";
  const std::int32_t end_day = DAYSERIAL(end);
  std::int16_t m = 0, d = 0, yr = 0;
  SERTOMDY(end_day, m, d, yr);
  y.end_month = m;
  y.end_year = yr;
  std::string begin = RTRIM(field('C', 1));
  // Without a first day the year is the twelve months that end on the last.
  y.begin = begin.empty() ? serial_of(m, d, yr - 1) + 1 : DAYSERIAL(begin);
  y.begin_month = SERMONTH(y.begin);
  y.begin_year = SERYEAR(y.begin);
  return y;
}

std::int32_t due_day(const Year& y, int k) {
  return serial_of(y.begin_month + kInstallmentMonths[static_cast<std::size_t>(k)], 15,
                   y.begin_year);
}

Amount day_amount(std::int32_t day) {
  return Amount(day);
}
std::int32_t day_of(Amount cell) {
  return static_cast<std::int32_t>(cell.raw() / Amount::kScale);
}

// Splits the underpayment of the installment at CB into sub-periods ended by the payments after
// its due day and the final day, spreads their days over the rate periods and prices them.
void installment_penalty(int cb, std::int32_t due, std::int32_t final_day,
                         std::vector<Payment>& payments,
                         const std::array<Rate, kRatePeriods.size()>& rate) {
  std::array<std::int32_t, kSubPeriods + 1> first{};
  Amount remaining = amt(cb + 9);
  std::int32_t start = due;
  int j = 0;
  for (Payment& pay : payments) {
    if (!(remaining > Amount())) break;
    if (pay.day <= due) continue;
    ++j;
    first[static_cast<std::size_t>(j)] = start;
    amt(cb + 14 + j) = day_amount(pay.day);
    amt(cb + 19 + j) = day_amount(pay.day - start);
    start = pay.day;
    if (pay.amount < remaining) {
      amt(cb + 10 + j) = pay.amount;
      remaining -= pay.amount;
      pay.amount = Amount();
    } else {
      amt(cb + 10 + j) = remaining;
      pay.amount -= remaining;
      remaining = Amount();
      amt(cb + 19) = day_amount(pay.day);
    }
  }
  if (remaining > Amount()) {
    // Never paid off: the last sub-period runs to the final day.
    if (j < kSubPeriods) {
      ++j;
      first[static_cast<std::size_t>(j)] = start;
    }
    amt(cb + 14 + j) = day_amount(final_day);
    amt(cb + 19 + j) = day_amount(final_day - first[static_cast<std::size_t>(j)]);
  }

  Amount balance = amt(cb + 9);
  for (int s = 1; s <= kSubPeriods; ++s) {
    if (s > 1) balance -= amt(cb + 9 + s);
    for (std::size_t i = 0; i < rate.size(); ++i) {
      const int n = static_cast<int>(i);
      const int days_cell = cb + 24 + 4 * n + (s - 1);
      amt(days_cell) = Amount(NOOFDAYS(first[static_cast<std::size_t>(s)], day_of(amt(cb + 14 + s)),
                                       rate[i].first, rate[i].last));
      const double piece = balance.to_double() * rate[i].percent * amt(days_cell).to_double() /
                           (rate[i].year_days * 100);
      amt(days_cell + 28) = round_whole(Amount::from_double(piece));
    }
  }
  amt(cb + 80) = Amount();
  for (int n = cb + 52; n <= cb + 79; ++n) amt(cb + 80) += amt(n);
}

}  // namespace

void CALC2220() {
  const std::optional<Form2220> form = form_of(state().RETTYPE);
  if (!form) return;
  const Form2220& f = *form;
  const int b = f.b;
  clear_amounts(b, f.p);
  // The summary goes with the rest, so that an early stop leaves no earlier run's figures.
  clear_amounts(f.summary, f.summary + 27);
  const bool penalty_entered = !field_empty('D', f.t + 6);
  if (penalty_entered) amt(f.p) = tvd(f.t + 6);

  const Year year = tax_year();
  std::array<std::int32_t, kInstallments> period_first{}, period_due{};
  for (int k = 0; k < kInstallments; ++k) {
    period_due[static_cast<std::size_t>(k)] = due_day(year, k);
    period_first[static_cast<std::size_t>(k)] =
        k == 0 ? year.begin : period_due[static_cast<std::size_t>(k - 1)] + 1;
  }

  std::vector<Payment> payments;
  for (int m = 1; m <= 4; ++m) {
    if (const std::int32_t day = payment_day(m); day != 0)
      payments.push_back({day, whole_to_even(tvd(f.first_payment + m - 1))});
  }
  std::array<Amount, kInstallments> paid{};
  for (int m = 4; m >= 1; --m) {
    const int k = f.first_payment + m - 1;
    if (const std::int32_t day = payment_day(m); day != 0) {
      for (std::size_t n = 0; n < paid.size(); ++n) {
        if (period_first[n] <= day && day <= period_due[n]) paid[n] += tvd(k);
      }
    } else if (!RTRIM(field('D', k)).empty()) {
      paid[static_cast<std::size_t>(m - 1)] += tvd(k);
    }
  }

  if (field('A', f.stop_flag).starts_with('S')) return;
  amt(b) = amt(f.tax_cell);
  amt(b + 1) = f.second_field != 0 ? tvd(f.second_field) : Amount();
  amt(b + 2) = amt(f.credit_cell);
  amt(b + 3) = tvd(f.t) + amt(b + 1) + amt(b + 2);
  amt(b + 4) = amt(b) - amt(b + 3);
  if (amt(b + 4) < Amount(500)) return;
  amt(b + 5) = tvd(f.t + 1);
  amt(b + 6) = field_empty('D', f.t + 1) ? amt(b + 4) : POSMIN(amt(b + 5), amt(b + 4));
  if (penalty_entered) return;

  std::string final_text = TRIM(field('C', f.final_field));
  const std::int32_t final_day = !field_empty('C', f.final_field)
                                     ? DAYSERIAL(final_text)
                                     : serial_of(year.end_month + 3, 15, year.end_year);

  const auto rate = rates();
  Amount over, under, computed;
  for (int k = 1; k <= kInstallments; ++k) {
    const int cb = b + 6 + 80 * (k - 1);
    const std::size_t n = static_cast<std::size_t>(k - 1);
    const std::int32_t due = period_due[n] < final_day ? period_due[n] : final_day;
    amt(cb + 1) = day_amount(due);
    amt(cb + 19) = day_amount(final_day);

    if (!field_empty('D', f.t + 1 + k)) {
      amt(cb + 2) = tvd(f.t + 1 + k);
    } else {
      amt(cb + 2) = k < kInstallments ? percent_of(amt(b + 6), 25) : amt(b + 6) - computed;
      computed += amt(cb + 2);
    }

    amt(cb + 3) = paid[n] + (k == 1 ? tvd(f.credit_field) : Amount());
    if (k == 1) {
      amt(cb + 7) = amt(cb + 3);
    } else {
      amt(cb + 4) = over;
      amt(cb + 5) = amt(cb + 3) + amt(cb + 4);
      amt(cb + 6) = under;
      amt(cb + 7) = POSDIFF(amt(cb + 5), amt(cb + 6));
      if (amt(cb + 7).is_zero()) amt(cb + 8) = amt(cb + 6) - amt(cb + 5);
    }
    if (amt(cb + 7) > amt(cb + 2)) {
      amt(cb + 10) = amt(cb + 7) - amt(cb + 2);
    } else {
      amt(cb + 9) = amt(cb + 2) - amt(cb + 7);
    }
    over = amt(cb + 10);
    under = amt(cb + 8) + amt(cb + 9);

    if (amt(cb + 9) > Amount()) {
      installment_penalty(cb, due, final_day, payments, rate);
      amt(f.p) += amt(cb + 80);
    } else {
      const std::int32_t day = n < payments.size() ? payments[n].day : 0;
      if (day < final_day) amt(cb + 19) = day_amount(day);
    }
  }

  for (int k = 1; k <= kInstallments; ++k) {
    const int cb = b + 6 + 80 * (k - 1);
    for (int i = 0; i < 7; ++i) {
      Amount sum;
      for (int s = 0; s < kSubPeriods; ++s) sum += amt(cb + 52 + 4 * i + s);
      amt(f.summary + 7 * (k - 1) + i) = sum;
    }
  }
}

}  // namespace ts
