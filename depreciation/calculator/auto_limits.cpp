// The passenger-automobile limits on the year's depreciation.
#include <array>
#include <optional>

#include "depreciation/calculator/calculator.h"

namespace ts {

namespace {

// One row of caps: placed in service after `after` and before `before` (YYYYMMDD, both
// excluded), the cap per percent of business use in recovery years 1, 2, 3 and 4 on, in
// hundredths of a dollar.
struct CapRow {
  std::int32_t after;
  std::int32_t before;
  std::array<std::int64_t, 4> cents;
  bool counts_sec179;  // Section 179 expense is lowered to the year-1 cap (rows from 1987)
};

constexpr std::array<CapRow, 10> kCaps = {{
    {19840618, 19850101, {6000, 6000, 6000, 6000}, false},
    {19841231, 19850403, {6200, 6200, 6200, 6200}, false},
    {19850402, 19870101, {4800, 4800, 4800, 4800}, false},
    {19861231, 19890101, {2560, 4100, 2450, 1475}, true},
    {19881231, 19910101, {2660, 4200, 2550, 1475}, true},
    {19901231, 19920101, {2660, 4300, 2550, 1575}, true},
    {19911231, 19930101, {2760, 4400, 2650, 1575}, true},
    {19921231, 19940101, {2860, 4600, 2750, 1675}, true},
    {19931231, 19950101, {2960, 4700, 2850, 1675}, true},
    {19941231, 99999999, {3060, 4900, 2950, 1775}, true},
}};

std::optional<CapRow> cap_row(std::int32_t placed) {
  for (const CapRow& row : kCaps) {
    if (placed > row.after && placed < row.before) return row;
  }
  return std::nullopt;  // on or before 18 June 1984: no limit
}

}  // namespace

void auto_limits(AssetDeprArgs& a, int b, const CallDates& d) {
  a.SVCNUM = d.placed.number();
  const std::optional<CapRow> row = cap_row(a.SVCNUM);
  if (a.METHOD[b] < 7 && a.CONV[b] != 'F' && a.ASSETTYPE == 'A' && row && a.RECYEAR >= 1) {
    const int column = a.RECYEAR > 4 ? 3 : a.RECYEAR - 1;
    const Amount cap = Amount::from_raw(row->cents[column] * 100) * Amount(a.BUSPCT);
    Amount& depr = a.DEPR[b];
    Amount& sec179 = a.SEC179[b];
    if (a.RECYEAR == 1 && row->counts_sec179 && sec179 > cap) sec179 = cap;
    if (depr > cap) depr = cap;
    if (a.RECYEAR == 1 && sec179 + depr > cap) {
      depr = cap - sec179;
      if (depr < Amount()) depr = Amount();
    }
  }
  a.DEPR[b] = to_cents(a.DEPR[b]);
}

}  // namespace ts
