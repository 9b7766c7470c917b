/*
 * Computes the total depreciation and the Section 179 carryover from the entered fields. The lines
 * are worked in numbered cells D of the shared state block, which is resized at the start of a
 * call. Mode 2 adds the Section 179 limits; other modes go straight to the sum of the depreciation
 * lines.
 */
#include <array>
#include <cstdint>

#include "common/state_block.h"
#include "exemptcalc/form990_calc/form990_calc.h"

namespace ts {
namespace {

constexpr std::int32_t kLastWorkCell = 48;
constexpr std::int64_t kPropertyThreshold = 200000;
constexpr std::int64_t kDollarLimit = 17500;

// Listed property: the deduction fields D(34), D(36), D(38), D(40), D(41), D(42) and the elected
// Section 179 cost fields D(35), D(37), D(39).
struct Line {
  std::int32_t cell;
  std::int32_t field;
};
constexpr std::array<Line, 9> kListedProperty = {{{34, 2315},
                                                  {36, 2324},
                                                  {38, 2333},
                                                  {40, 2342},
                                                  {41, 2350},
                                                  {42, 2358},
                                                  {35, 2316},
                                                  {37, 2325},
                                                  {39, 2334}}};
// The depreciation and amortisation lines D(15) to D(30).
constexpr std::array<std::int32_t, 16> kDepreciationFields = {
    2252, 2257, 2262, 2267, 2272, 2277, 2280, 2283, 2287, 2291, 2295, 2298, 2301, 2302, 2303, 2304};

Amount at_least_zero(Amount x) {
  return x > Amount() ? x : Amount();
}

}  // namespace

void CALC990D(std::int16_t mode, Amount /*amount*/, int file, Amount& total_depreciation,
              Amount& section179_carryover) {
  StateBlock& s = state();
  s.C990DNUMS.redim(kLastWorkCell);
  auto& d = s.C990DNUMS;

  for (const Line& line : kListedProperty) d(line.cell) = field_amount(file, line.field);
  // The property deductions reach the total through D(31), while the elected costs in D(44) count
  // towards the Section 179 cost D(9).
  d(43) = d(34) + d(36) + d(38) + d(40) + d(41) + d(42);
  d(44) = d(35) + d(37) + d(39);

  if (mode == 2) {
    d(1) = field_amount(file, 2238);
    // Property above the threshold reduces the limit dollar for dollar: 210000 gives 10000 over
    // and a limit of 7500; from 217500 the limit is 0.
    d(2) = at_least_zero(d(1) - Amount(kPropertyThreshold));
    d(3) = at_least_zero(Amount(kDollarLimit) - d(2));
    d(9) = field_amount(file, 2241) + field_amount(file, 2244) + d(44);
    d(10) = d(9) < d(3) ? d(9) : d(3);
    d(11) = field_amount(file, 2245);
    const Amount limit = field_amount(file, 2246);
    d(12) = at_least_zero(limit > d(3) ? d(3) : limit);
    d(14) = field_amount(file, 2247);
    d(13) = d(10) + d(11);
    // What the income limit cuts off is carried over: D(10) 12000 and D(11) 3000 against D(12)
    // 13000 allow 13000 and add 2000 to D(14).
    if (d(12) < d(13)) {
      d(13) = d(12);
      d(14) = d(14) + d(10) + d(11) - d(12);
    }
    d(13) = at_least_zero(d(13));
    d(13) = at_least_zero(d(13) - field_amount(file, 2247));
  }

  for (std::size_t i = 0; i < kDepreciationFields.size(); ++i)
    d(15 + static_cast<std::int32_t>(i)) = field_amount(file, kDepreciationFields[i]);
  d(31) = d(43);

  d(32) = s.RETTYPE == "N" ? d(13) : Amount();
  // D(31) has to be set before this loop, which takes in the listed property along with the
  // depreciation lines.
  for (std::int32_t i = 15; i <= 31; ++i) d(32) += d(i);

  total_depreciation = d(32);
  section179_carryover = d(14);
}

}  // namespace ts
