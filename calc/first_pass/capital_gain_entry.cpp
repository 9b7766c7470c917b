#include "calc/first_pass/first_pass.h"

#include <cstdint>
#include <string>

#include "common/dates.h"
#include "platform/number_text.h"

namespace ts {

namespace {

constexpr std::size_t kAcquired = 41;
constexpr std::size_t kSold = 47;
constexpr std::size_t kDateWidth = 6;
constexpr std::size_t kPrice = 53;
constexpr std::size_t kBasis = 60;
constexpr std::size_t kSaleAmountWidth = 7;
constexpr std::size_t kCode = 67;
constexpr std::int32_t kLongTermDays = 365;

}  // namespace

HoldingPeriod holding_period(const OVFREC& entry) {
  const std::string code = entry.field(kCode, 1);
  if (code == "S") return HoldingPeriod::short_term;
  if (code == "L") return HoldingPeriod::long_term;
  const std::string acquired = entry.field(kAcquired, kDateWidth);
  const std::string sold = entry.field(kSold, kDateWidth);
  if (acquired[0] == ' ' || sold[0] == ' ') return HoldingPeriod::short_term;
  return DAYSBETWEEN(acquired, sold) > kLongTermDays ? HoldingPeriod::long_term
                                                     : HoldingPeriod::short_term;
}

Amount capital_gain(const OVFREC& entry) {
  return Amount::from_double(VAL(entry.field(kPrice, kSaleAmountWidth)) -
                             VAL(entry.field(kBasis, kSaleAmountWidth)));
}

void CapitalGainTotals::add(const OVFREC& entry) {
  const Amount gain = capital_gain(entry);
  if (holding_period(entry) == HoldingPeriod::long_term) {
    long_count += Amount(1);
    long_gain += gain;
  } else {
    short_count += Amount(1);
    short_gain += gain;
  }
}

}  // namespace ts
