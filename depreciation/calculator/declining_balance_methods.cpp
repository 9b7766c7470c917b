// Method codes 1 to 4 (the modified system: 200 % and 150 % declining balance and straight line,
// with the half-year, mid-month and mid-quarter conventions) and 7 to 11 (declining balance,
// straight line and the sum of the years' digits over a useful life, with salvage, the first
// year chosen by FIRSTRULE).
#include <cmath>

#include "depreciation/calculator/calculator.h"
#include "platform/integers.h"
#include "platform/rt_error.h"

namespace ts {

namespace {

bool modified_system(int code) {
  return code >= 1 && code <= 4;
}

// The quarter share of a mid-quarter year by the whole months q after the month placed in
// service: the first quarter's 0.875 down to the last quarter's 0.125.
float quarter_share(int q, float share_if_none) {
  if (q < 3) return 0.125F;
  if (q < 6) return 0.375F;
  if (q < 9) return 0.625F;
  if (q < 12) return 0.875F;
  return share_if_none;
}

}  // namespace

void declining_balance_method(AssetDeprArgs& a, int b, const CallDates& d) {
  const int code = a.METHOD[b];
  const float r = a.LIFE[b];
  const char conv = a.CONV[b];
  const char type = a.ASSETTYPE;
  const bool real = type == 'R' || type == 'M';
  const bool declining = code == 1 || code == 2 || code == 7 || code == 8 || code == 9;
  const Amount pct(a.BUSPCT);
  const char rule = a.FIRSTRULE.empty() ? ' ' : a.FIRSTRULE[0];
  const bool early_day = d.placed.day < 16;

  // A: basis; the declining-balance codes work on what is still undepreciated.
  Amount basis = code >= 7 ? a.COST[b] - a.SALVAGE : a.COST[b];
  basis = basis * pct / Amount(100) - a.SEC179[b];
  if (declining) basis -= a.ACCUM[b];
  basis = to_cents(basis);
  if (basis < Amount()) basis = Amount();
  a.BASIS[b] = basis;

  // B: the whole months of the tax year after the month placed in service, plus that month
  // when the asset came before its 16th day.
  int k = (12 - d.year_end.month) + d.placed.month;
  if (k > 12) k -= 12;
  a.MONTHS = to_int16(12 - k + (early_day ? 1 : 0));
  const int q = a.MONTHS - (early_day ? 1 : 0);

  // C
  first_year_fraction(a, d);

  // D: the share of the disposal year.
  float f = 0;
  if (disposal_months(d, f)) {
    bool done = false;
    if (modified_system(code) && real) {
      f -= 0.5F;
    } else if (modified_system(code) && conv == 'M') {
      a.DISPFRAC = f <= 3    ? 0.125F
                   : f <= 6  ? 0.375F
                   : f <= 9  ? 0.625F
                   : f <= 12 ? 0.875F
                             : a.DISPFRAC;
      done = true;
    } else if (modified_system(code)) {
      f = 6;
    }
    if (code >= 7) {
      if (rule == '1' && d.disposed.day < 16) f -= 1;
      if (rule == '2') f = 6;
      if (rule == '3' && f < 7) f = 0;
    }
    if (!done) a.DISPFRAC = a.DISPYEARS <= 0 ? 1.0F : f / 12.0F;
  }

  // E: the rate.
  switch (code) {
    case 1:
    case 7:
      a.RATE = 2.0F / r;
      break;
    case 2:
    case 8:
      a.RATE = 1.5F / r;
      break;
    case 9:
      a.RATE = 1.25F / r;
      break;
    case 11:
      if (r > 0) {
        const int n = CINT(static_cast<double>(r));
        a.SYDSUM = static_cast<float>(n) * static_cast<float>(n + 1) / 2.0F;
        if (a.SYDSUM == 0) raise_error(11);
        a.RATE = (r - static_cast<float>(a.RECYEAR - 1)) / a.SYDSUM;
      } else {
        a.RATE = 0;
      }
      break;
    default:
      a.RATE = 1.0F / r;
      break;
  }

  // F: the switch to straight line over the years left.
  if (declining || code == 11) {
    const float rem = r - static_cast<float>(a.RECYEAR - 1);
    if (rem < 0 && type != 'A') {
      a.SLRATE = 0;
      a.RATE = 0;
    } else if (rem <= 0) {
      a.RATE = 1;  // the whole basis left
    } else if (code == 1 || code == 2) {
      if (conv == 'M') {
        const float part = q < 3 ? 0.875F : q < 6 ? 0.625F : q < 9 ? 0.375F : q < 12 ? 0.125F : -1;
        if (part >= 0) a.SLRATE = 1.0F / (rem + part);
      } else {
        a.SLRATE = 1.0F / (rem + 0.5F);
      }
    } else if (rule == '1') {
      a.SLRATE = 1.0F / (rem + static_cast<float>(12 - a.MONTHS) / 12.0F);
    } else if (rule == '2') {
      a.SLRATE = 1.0F / (rem + 0.5F);
    } else if (rule == '3') {
      a.SLRATE = 1.0F / rem;
    } else {
      a.SLRATE = 0;
    }
    if (code != 11 && conv != 'C' && a.SLRATE > a.RATE) a.RATE = a.SLRATE;
  }

  const bool first_year = a.RECYEAR == 1;
  if (modified_system(code)) {
    // G: the first-year convention of the modified system.
    if (first_year) {
      if (real) {
        a.RATE = a.RATE * (static_cast<float>(q) + 0.5F) / 12.0F;  // mid-month
      } else if (conv != 'M') {
        a.RATE = a.RATE / 2.0F * a.FIRSTFRAC;  // half year
      } else {
        a.RATE *= quarter_share(q, 1);
      }
    }
  } else if (first_year) {
    // H: the first year of the useful-life methods.
    if (rule == '1') a.RATE = a.RATE * static_cast<float>(a.MONTHS) / 12.0F;
    if (rule == '2') a.RATE /= 2.0F;
    if (rule == '3' && a.MONTHS < 6) a.RATE = 0;
  }

  // I: the disposal year.
  if (d.disposal_given) {
    const bool in_disposal_year =
        a.RECYEAR >= a.RECYEAR0 - a.DISPYEARS + 1 && a.DISPYEARS > 0 && a.DISPFRAC < 1;
    if (modified_system(code)) {
      if (in_disposal_year) {
        if (real || conv == 'M') {
          a.RATE *= a.DISPFRAC;
        } else {
          a.RATE /= 2.0F;
        }
      }
      if (a.DISPYEARS > 1) a.RATE = 0;
      if (first_year && !real) {
        // Bought and sold within the first recovery year: nothing, and no Section 179 expense.
        a.RATE = 0;
        a.SEC179[b] = Amount();
      }
    } else {
      if (in_disposal_year) {
        if (rule == '1') a.RATE *= a.DISPFRAC;
        if (rule == '2') a.RATE /= 2.0F;
        if (rule == '3' && a.DISPFRAC < 0.5F) a.RATE = 0;
      }
      if (a.DISPYEARS > 1) a.RATE = 0;
    }
  }

  // J: the year's depreciation, held to what is left.
  if (conv == 'F') {
    a.DEPR[b] = a.YEARAMT[b];
  } else {
    if (conv == 'R') a.RATE = 0;
    Amount depr = times_rate(a.BASIS[b], a.RATE);
    // Codes 1 and 2 are held to the whole cost less the depreciation taken, which is never below
    // the business share they depreciate, so the limit does not bind for them.
    Amount left;
    if (code == 7 || code == 8 || code == 9) {
      left = a.COST[b] - a.SALVAGE - a.ACCUM[b];
    } else if (code == 1 || code == 2) {
      left = a.COST[b] - a.ACCUM[b];
    } else {
      left = a.BASIS[b] - a.ACCUM[b];
    }
    if (left < Amount()) left = Amount();
    if (depr > left) depr = left;
    a.DEPR[b] = to_cents(depr);
  }
  auto_limits(a, b, d);
}

}  // namespace ts
