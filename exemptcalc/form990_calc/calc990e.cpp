/*
 * Computes the penalty for underpaid estimated tax in four installments. CALC990E sets due dates
 * from the tax year, assigns the payments to installments, derives the required annual payment and
 * then walks the installments, carrying over- and underpayments forward. installment_penalty
 * prices one shortfall over the rate periods, using rates read from disk by period_rates. The
 * payment list is shared by the four installments and is used up as they draw on it, so they must
 * be handled in order.
 */
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "calc/shared/shared.h"
#include "common/dates.h"
#include "common/text_format.h"
#include "exemptcalc/form990_calc/form990_calc.h"
#include "exemptcalc/path_check/path_check.h"
#include "platform/dos.h"
#include "platform/file_services.h"
#include "platform/number_text.h"

namespace ts {
namespace {

constexpr int kPeriods = 5;
constexpr int kRateLines = 20;
constexpr std::size_t kRateLineWidth = 30;
constexpr int kInstallments = 4;

struct RatePeriod {
  const char* first;
  const char* last;
};
// Dates are month, day and year in two digits. Each period starts the day after the one before
// ends, so no day is charged twice or missed between them.
constexpr std::array<RatePeriod, kPeriods> kRatePeriods = {{{"041693", "033194"},
                                                            {"040194", "063094"},
                                                            {"070194", "093094"},
                                                            {"100194", "123194"},
                                                            {"010195", "021695"}}};

// The rates of the five periods: lines 16 to 20 of FirmDat in "\qrx93" of the first drive from
// C: that holds the directory. The search ends at that drive even when it holds no FirmDat. A
// missing file, or a file ending before a rate line, gives 7.0 for the missing rates.
std::array<double, kPeriods> period_rates() {
  std::vector<std::string> lines;
  const char last = last_drive();
  for (char letter = 'C'; last != 0 && letter <= last; ++letter) {
    std::string dir{letter};
    dir += ":\\qrx93";
    if (PATHOK(dir) == 0) continue;
    std::string name = dir;
    name += "\\FirmDat";
    if (file_exists(name)) {
      Dos& d = dos();
      const int f = d.free_file();
      d.open(name, FileMode::input, f);
      while (static_cast<int>(lines.size()) < kRateLines && !d.eof(f)) {
        std::string line = d.line_input(f);
        // Lines are padded or cut to one width before VAL reads them.
        line.resize(kRateLineWidth, ' ');
        lines.push_back(std::move(line));
      }
      d.close(f);
    }
    break;
  }
  std::array<double, kPeriods> rates{};
  for (int p = 1; p <= kPeriods; ++p) {
    const auto line = static_cast<std::size_t>(15 + p);
    rates[static_cast<std::size_t>(p - 1)] = line <= lines.size() ? VAL(lines[line - 1]) : 7.0;
  }
  return rates;
}

std::int32_t serial_of(std::int32_t month, std::int32_t day, std::int32_t year) {
  std::string date = ZFILL(Amount(month), 2);
  date += ZFILL(Amount(day), 2);
  date += ZFILL(Amount(year), 2);
  return DAYSERIAL(date);
}

// The 15th of the month `offset` months after the month of `serial`.
std::int32_t fifteenth_after(std::int32_t serial, std::int32_t offset) {
  std::int32_t m = SERMONTH(serial) + offset;
  std::int32_t y = SERYEAR(serial);
  // One wrap is enough because the offsets passed are at most 11: month 7 plus 8 gives 15, so
  // March of the next year.
  if (m > 12) {
    m -= 12;
    ++y;
  }
  return serial_of(m, 15, y);
}

// A blank beginning date: the day after the end date one year earlier (28 February standing for
// a 29th that the earlier year lacks).
std::int32_t begin_from_end(std::int32_t end_day) {
  const std::int32_t m = SERMONTH(end_day);
  std::int32_t day = SERDAY(end_day);
  const std::int32_t y = SERYEAR(end_day) - 1;
  std::int32_t serial = 0;
  // Serial 0 means no valid date found yet. An end date of 02/29/96 fails on 02/29/95, takes
  // 02/28/95 and so begins on 03/01/95.
  for (; day >= 1 && serial == 0; --day) {
    std::string date = ZFILL(Amount(m), 2);
    date += ZFILL(Amount(day), 2);
    date += ZFILL(Amount(y), 2);
    if (DATEVALID(date) != 0) serial = DAYSERIAL(date);
  }
  return serial == 0 ? 0 : serial + 1;
}

// The amount is what is still unused; installment_penalty lowers it as shortfalls are covered.
struct Payment {
  std::int32_t day = 0;
  std::int32_t amount = 0;
};

// The portion is what is paid off at the end of the segment, so it lowers the balance for the
// segments after it.
struct Segment {
  std::int32_t start = 0;
  std::int32_t end = 0;
  std::int32_t portion = 0;
};

// The penalty of one underpaid installment: its segments end at the payments dated after its due
// date, in field order, and the last one at the penalty's end date; each is charged on the
// balance left at its start, period by period.
Amount installment_penalty(std::int32_t under, std::int32_t due, std::int32_t end_pen,
                           std::vector<Payment>& payments,
                           const std::array<double, kPeriods>& rates) {
  // Four slots suffice for the payments because CALC990E reads at most four of them.
  std::array<Segment, kInstallments> segments{};
  std::size_t n = 0;
  std::int32_t remaining = under;
  std::int32_t cur = due;
  for (Payment& p : payments) {
    if (remaining <= 0) break;
    if (p.day <= due) continue;
    Segment& s = segments[n++];
    s.start = cur;
    s.end = p.day;
    cur = p.day;
    // A payment larger than the shortfall keeps its rest for later installments; a smaller one is
    // used up and the search goes on.
    if (p.amount >= remaining) {
      s.portion = remaining;
      p.amount -= remaining;
      remaining = 0;
    } else {
      s.portion = p.amount;
      remaining -= p.amount;
      p.amount = 0;
    }
  }
  if (remaining > 0) {
    if (n < segments.size()) {
      segments[n++] = Segment{cur, end_pen, 0};
    } else {
      // With four payments used there is no slot for a closing segment, so the last one is
      // stretched to the end date.
      segments.back().end = end_pen;
    }
  }
  Amount penalty;
  std::int64_t balance = under;
  for (const Segment& s : segments) {
    for (std::size_t p = 0; p < kRatePeriods.size(); ++p) {
      const std::int16_t days =
          NOOFDAYS(s.start, s.end, kRatePeriods[p].first, kRatePeriods[p].last);
      // The rate is a yearly percentage, hence 365 x 100: a balance of 1000 for 73 days at 7.0
      // gives 14. Rounding is done per segment and period, so splitting a segment can change the
      // total.
      const double factor = days * rates[p] / 36500.0;
      penalty += nearest(static_cast<double>(balance) * factor);
    }
    balance -= s.portion;
  }
  return penalty;
}

}  // namespace

// The amount is the tax on entry and the penalty on return. Dates and amounts of payments
// alternate from payments + 1 on. From form on come the amount taken off the tax, an entered
// annual payment (+1), entered installments (+4 to +7), the penalty's end date (+8), an entered
// penalty (+9) and the flag that waives the computation (+10).
void CALC990E(int file, std::int16_t payments, std::int16_t form, std::int16_t begin_field,
              std::int16_t end_field, Amount& amount) {
  const std::int32_t a = payments;
  const std::int32_t b = form;
  const std::array<double, kPeriods> rates = period_rates();

  // Tax year and due dates.
  std::string end = field_text(file, end_field);
  if (end.empty()) end = "123193";
  const std::int32_t end_day = DAYSERIAL(end);
  std::string begin = field_text(file, begin_field);
  const std::int32_t begin_day = begin.empty() ? begin_from_end(end_day) : DAYSERIAL(begin);
  constexpr std::array<std::int32_t, kInstallments> kMonthOffsets = {3, 5, 8, 11};
  std::array<std::int32_t, kInstallments> due{};
  std::array<std::int32_t, kInstallments> start{};
  for (std::size_t q = 0; q < due.size(); ++q) {
    // A year beginning in January gives the 15th of April, June, September and December.
    due[q] = fifteenth_after(begin_day, kMonthOffsets[q]);
    start[q] = q == 0 ? begin_day : due[q - 1] + 1;
  }

  // Payments: the list in field order and the sums per installment.
  std::vector<Payment> list;
  std::array<Amount, kInstallments> paid{};
  for (std::int32_t k = 1; k <= 7; k += 2) {
    std::string date = field_text(file, a + k);
    if (DATEVALID(date) != 0) {
      const std::int32_t day = DAYSERIAL(date);
      list.push_back({day, whole(field_number(file, a + k + 1))});
      const Amount sum = field_amount(file, a + k + 1);
      if (day > due.back()) {
        paid.back() += sum;
      } else {
        // The windows join without gaps, so a date from the beginning of the year on falls in
        // exactly one; an earlier date falls in none.
        for (std::size_t q = 0; q < due.size(); ++q) {
          if (start[q] <= day && day <= due[q]) {
            paid[q] += sum;
            break;
          }
        }
      }
    } else if (field_filled(file, a + k + 1)) {
      // An amount without a valid date goes to the installment of its position, k = 5 being the
      // third. It is not in the list, so it ends no segment.
      paid[static_cast<std::size_t>((k + 1) / 2 - 1)] += field_amount(file, a + k + 1);
    }
  }

  // Required annual payment.
  const Amount tax = amount;
  // Cleared before the exits below, so that they return a penalty of 0 and not the tax.
  amount = Amount();
  if (YESFLAG(field_text(file, b + 10)) != 0) return;
  const std::int32_t net =
      long_result(static_cast<std::int64_t>(whole(tax)) - whole(field_number(file, b)));
  if (net < 500) return;
  const std::int32_t r97 = whole(Amount(net) * Amount::from_raw(9700));
  // An entered annual payment can lower the 97 per cent figure but not raise it.
  const std::int32_t annual =
      field_filled(file, b + 1) ? std::min(r97, whole(field_number(file, b + 1))) : r97;
  if (field_filled(file, b + 9)) return;
  std::string pen_date = field_text(file, b + 8);
  const std::int32_t end_pen = !pen_date.empty() && DATEVALID(pen_date) != 0
                                   ? DAYSERIAL(pen_date)
                                   : fifteenth_after(end_day, 5);

  // Installments with their carries.
  std::int32_t over_in = 0;
  std::int32_t under_in = 0;
  Amount sum_default;
  Amount total;
  for (std::int32_t q = 1; q <= kInstallments; ++q) {
    const auto qi = static_cast<std::size_t>(q - 1);
    // An earlier penalty end date pulls the due date back, so a segment does not start after the
    // end.
    const std::int32_t due_q = std::min(due[qi], end_pen);
    std::int32_t req = 0;
    if (field_filled(file, b + q + 3)) {
      req = whole(field_number(file, b + q + 3));
    } else {
      req = whole(static_cast<double>(annual) * rates::k25);
      sum_default += Amount(req);
      // The last installment takes the rounding difference: 1001 gives 250 three times and then
      // 251.
      if (q == kInstallments) req = whole(Amount(req) + Amount(annual) - sum_default);
    }
    std::int32_t pd = whole(paid[qi]);
    if (q == 1) pd = whole(pd + field_number(file, a == 1196 ? a : a + 9));
    std::int32_t avail = pd;
    std::int32_t carry = 0;
    if (q > 1) {
      const std::int32_t paid_total = long_result(static_cast<std::int64_t>(pd) + over_in);
      // Payments first make good the earlier shortfall. With 300 short and 100 paid nothing is
      // available and 200 is carried; a requirement of 250 then makes the new shortfall 450.
      avail = long_result(static_cast<std::int64_t>(paid_total) - under_in);
      if (avail < 1) {
        avail = 0;
        carry = long_result(static_cast<std::int64_t>(under_in) - paid_total);
      }
    }
    const std::int32_t under =
        avail > req ? 0 : long_result(static_cast<std::int64_t>(req) - avail);
    const std::int32_t over = avail > req ? long_result(static_cast<std::int64_t>(avail) - req) : 0;
    over_in = over;
    under_in = long_result(static_cast<std::int64_t>(carry) + under);
    // Charged on this installment's own shortfall; the carried part was already charged in its own
    // installment.
    if (under > 0) total += installment_penalty(under, due_q, end_pen, list, rates);
  }
  amount = total;
}

}  // namespace ts
