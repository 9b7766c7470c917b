// ASSETDEPR: the per-asset call, its recovery year, investment credit and year loop.
#include <cstdio>
#include <string>
#include <utility>

#include "depreciation/asset_record/asset_record.h"
#include "depreciation/calculator/calculator.h"
#include "platform/integers.h"
#include "platform/number_text.h"
#include "platform/strings.h"

namespace ts {

namespace {

bool credit_type(char type) {
  return type == 'N' || type == 'U' || type == 'A' || type == 'O';
}

// The first-year investment credit, from book 1.
void investment_credit(AssetDeprArgs& a) {
  const char code = a.ITCCODE;
  if (a.METHOD[1] == 5 || a.METHOD[1] == 6) {
    const float life = a.LIFE[1];
    if (code == 'E' && life == 3) a.ITCRATE = 0.04F;
    if (code == 'E' && life >= 5) a.ITCRATE = 0.08F;
    if (code == 'H' && life == 3) a.ITCRATE = 0.06F;
    if (code == 'H' && life >= 5) a.ITCRATE = 0.10F;
  }
  if (BLANKTEST(std::string_view(&code, 1))) return;
  Amount itc = to_cents(times_rate(a.COST[1] - a.SEC179[1], a.ITCRATE));
  if (a.BUSPCT < 50) itc = Amount();
  if (a.ASSETTYPE == 'A') {
    if (code == 'H' && itc > Amount(675)) itc = Amount(675);
    if (code == 'E' && itc > Amount(450)) itc = Amount(450);
  }
  itc = to_cents(itc * Amount(a.BUSPCT) / Amount(100));
  a.ITC = itc;
  a.ITCAMT = itc;
}

// Twelve months or more from the month placed in service to the month of `end`.
bool a_year_on(const WideDate& placed, const WideDate& end) {
  return (12 - placed.month) + end.month >= 12;
}

// "%04d%02d%02d" of the date; the digits by hand where each part fits its places.
std::string year_month_day(int year, int month, int day) {
  if (year < 0 || year > 9999 || month < 0 || month > 99 || day < 0 || day > 99) {
    char full[32];
    std::snprintf(full, sizeof full, "%04d%02d%02d", year, month, day);
    return full;
  }
  std::string out(8, '0');
  for (const auto& [value, end] : {std::pair{year, 4}, std::pair{month, 6}, std::pair{day, 8}}) {
    for (int at = end - 1, v = value; v != 0; --at, v /= 10)
      out[static_cast<std::size_t>(at)] = static_cast<char>('0' + v % 10);
  }
  return out;
}

}  // namespace

void ASSETDEPR(AssetDeprArgs& a) {
  CallDates d;
  d.placed = widen_date(a.SVCDATE);
  d.year_start = widen_date(a.YRSTART);
  d.year_start2 = widen_date(a.YRSTART2);
  d.transition = widen_date(a.ACRSSTART);
  d.disposed = widen_date(a.DISPDATE);
  d.year_end = widen_date(a.YREND);
  d.disposal_given = VAL(a.DISPDATE) != 0;

  for (int b = 1; b <= kBooks; ++b) a.ACCUM[b] = a.PRIOR[b];

  if (d.disposal_given) {
    a.DISPYEARS = to_int16(d.year_end.year - d.disposed.year +
                           ((12 - d.disposed.month) + d.year_end.month >= 12 ? 1 : 0));
  }

  a.NEXTYEAR = to_int16(d.year_start2.year + 1);
  d.full_year_end = {d.year_start2.month, d.year_start2.day, a.NEXTYEAR};
  a.FULLYREND = year_month_day(a.NEXTYEAR, d.year_start2.month, d.year_start2.day);

  // The recovery year: counted to the tax year's end, or to a year after the year-start date
  // when the tax year ends later (a year longer than twelve months).
  const bool within = d.full_year_end.number() <= d.year_end.number();
  const WideDate& e = within ? d.year_end : d.full_year_end;
  std::int32_t year = e.year - d.placed.year + (a_year_on(d.placed, e) ? 1 : 0);
  if (a.YEARFRAC != 1 && !a_year_on(d.placed, d.year_end) && within) ++year;
  a.RECYEAR = to_int16(year);
  a.RECYEAR0 = a.RECYEAR;

  if (a.RECYEAR == 1 && credit_type(a.ASSETTYPE)) investment_credit(a);

  for (int y = 1; y <= a.NYEARS; ++y) {
    a.RECYEAR = to_int16(y + a.RECYEAR0 - a.NYEARS);
    if (a.RECYEAR <= 0) {
      a.RECYEAR = 0;
      continue;
    }
    for (int b = 1; b <= kBooks; ++b) {
      a.ACCUM[b] += a.DEPR[b];
      a.DEPR[b] = Amount();
    }
    for (int b = 1; b <= kBooks; ++b) {
      if (a.LIFE[b] == 0) continue;
      a.SYDSUM = 0;
      a.RATE = 0;
      a.SLRATE = 0;
      switch (a.METHOD[b]) {
        case 1:
        case 2:
        case 3:
        case 4:
        case 7:
        case 8:
        case 9:
        case 10:
        case 11:
          declining_balance_method(a, b, d);
          break;
        case 5:
        case 6:
          acrs_method(a, b, d);
          break;
        default:
          break;  // no depreciation
      }
      // A short year takes its share; the product stays at four decimals, without a second
      // rounding to cents. A year's amount taken as entered ("F") is not shared.
      if (a.CONV[b] != 'F') a.DEPR[b] = times_rate(a.DEPR[b], a.YEARFRAC);
    }
  }

  for (int b = 1; b <= kBooks; ++b) a.YEARAMT[b] = a.DEPR[b];
  a.CALLCOUNT = to_int16(a.CALLCOUNT + 1);
  a.SVCTEXT = shown_date(a.SVCDATE, " / ");
  a.DISPTEXT = shown_date(a.DISPDATE, " / ");
}

}  // namespace ts
