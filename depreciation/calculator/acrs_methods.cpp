// Method codes 5 and 6: accelerated cost recovery by the prescribed percentages and by the
// alternate straight line.
#include <cmath>

#include "depreciation/calculator/calculator.h"
#include "platform/integers.h"

namespace ts {

namespace {

bool personal_type(char type) {
  return type == 'N' || type == 'U' || type == 'A' || type == 'O';
}

// The prescribed percentage of personal property by recovery period and year; cars keep the
// last year's rate after the period.
float personal_rate(float life, int year, char type) {
  static constexpr float k3[] = {0.25F, 0.38F, 0.37F};
  static constexpr float k5[] = {0.15F, 0.22F, 0.21F, 0.21F, 0.21F};
  static constexpr float k10[] = {0.08F, 0.14F, 0.12F, 0.10F, 0.10F,
                                  0.10F, 0.09F, 0.09F, 0.09F, 0.09F};
  auto pick = [&](const auto& rates) -> float {
    const int n = static_cast<int>(std::size(rates));
    if (year <= n) return rates[year - 1];
    return type == 'A' ? rates[n - 1] : 0.0F;
  };
  if (life == 3) return pick(k3);
  if (life == 5) return pick(k5);
  if (life == 10) return pick(k10);
  return 0;
}

float round_to_thousandths(float rate) {
  return std::floor(rate * 1000.0F + 0.5F) / 1000.0F;
}

// Real property reads the rate table at the row base + recovery year and the column MONTHS.
float real_property_rate(const AssetDeprArgs& a, float life, const CallDates& d) {
  static const DeprTable kZeros;
  const DeprTable& table = a.RATETBL != nullptr ? *a.RATETBL : kZeros;
  const int year = a.RECYEAR;
  const int column = a.MONTHS;
  if (life == 15) return table.rate(year, column) / 100.0F;
  if (life == 18) {
    const std::int32_t mmdd = d.placed.month * 100 + d.placed.day;
    if (d.placed.year <= 1984 && mmdd >= 316 && mmdd <= 622) {
      return table.rate(16 + year, column) / 100.0F;
    }
    float rate = round_to_thousandths(table.rate(35 + year, column) / 100.0F);
    // The published table's one-month column, which the file's rounding misses.
    if (column == 1 && year == 1) rate = 0.004F;
    if (column == 1 && year == 19) rate = 0.036F;
    return rate;
  }
  if (life == 19) return round_to_thousandths(table.rate(54 + year, column) / 100.0F);
  return 0;
}

}  // namespace

void acrs_method(AssetDeprArgs& a, int b, const CallDates& d) {
  const float life = a.LIFE[b];
  const char type = a.ASSETTYPE;
  const Amount pct(a.BUSPCT);

  // Basis. The full credit lowers it by half the credit, taken at the business use once more
  // although the credit was already worked out on the business share.
  Amount basis = a.COST[b] * pct / Amount(100) - a.SEC179[b];
  if (a.ITCCODE == 'H') basis -= a.ITCAMT * pct / Amount(100) / Amount(2);
  a.BASIS[b] = to_cents(basis);

  // First-year months (a short year counts from the year-start date).
  int k = (a.YEARFRAC == 1 ? 12 - d.year_end.month : 12 - d.year_start.month) + d.placed.month;
  if (k > 12) k -= 12;
  int months = 12 - k + (life >= 15 ? 1 : 0);
  if (months == 0) months = 1;
  a.MONTHS = to_int16(months);

  first_year_fraction(a, d);

  float f = 0;
  if (disposal_months(d, f)) {
    if (life == 15) f -= 1;
    if (d.placed.number() > 19840622 && life > 15) f -= 0.5F;
    if (life < 15 && f == 12) f = 11;
    a.DISPFRAC = a.DISPYEARS <= 0 ? 1.0F : f / 12.0F;
  }

  const int year = a.RECYEAR;
  if (a.METHOD[b] == 5) {
    a.RATE = life < 15 ? personal_rate(life, year, type) : real_property_rate(a, life, d);
    if (year == 1 && life < 15) a.RATE *= a.FIRSTFRAC;
  } else {
    a.RATE = 1.0F / life;
    if (life == 19 && year >= 2 && year <= 13) a.RATE = 0.053F;
    if (life == 19 && year >= 14 && year <= 19) a.RATE = 0.052F;
    if (life == 18 && year >= 2 && year <= 10) a.RATE = 0.06F;
    if (life == 18 && year >= 11 && year <= 18) a.RATE = 0.05F;
    if (year == 1) {
      if (personal_type(type)) {
        a.RATE = a.RATE / 2.0F * a.FIRSTFRAC;
      } else if (type == 'R' || type == 'M') {
        a.RATE = a.RATE * static_cast<float>(a.MONTHS) / 12.0F;
      }
    }
  }

  if (d.disposal_given && a.DISPYEARS > 0 && a.RECYEAR >= a.RECYEAR0 - a.DISPYEARS + 1) {
    if (a.METHOD[b] == 5) {
      if (life < 15 && a.DISPFRAC < 1) a.RATE = 0;
      if (life >= 15) a.RATE *= a.DISPFRAC;
    } else {
      if (personal_type(type) && a.DISPFRAC < 1) a.RATE = 0;
      if (type == 'R' || type == 'M') a.RATE *= a.DISPFRAC;
    }
  }
  if (d.disposal_given && a.DISPYEARS > 1) a.RATE = 0;  // disposed of in an earlier year

  if (a.CONV[b] == 'R') a.RATE = 0;
  Amount depr = a.CONV[b] == 'F' ? a.YEARAMT[b] : times_rate(a.BASIS[b], a.RATE);
  if (a.ACCUM[b] + depr > a.BASIS[b]) {
    depr = a.BASIS[b] - a.ACCUM[b];
    if (depr < Amount()) depr = Amount();
  }
  a.DEPR[b] = depr;
  auto_limits(a, b, d);
  a.DEPR[b] = to_cents(a.DEPR[b]);
}

}  // namespace ts
