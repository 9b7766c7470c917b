/*
 * Classes each sale as short or long term and adds its gain to the matching count and sum. An
 * entered code of S or L wins over the dates; with any other code the dates decide. A loss goes in
 * as a negative gain and is counted as well.
 */
#include "calc/first_pass/first_pass.h"

#include <cstdint>
#include <string>

#include "common/dates.h"
#include "platform/number_text.h"

namespace ts {

namespace {

constexpr std::int32_t kLongTermDays = 365;

}  // namespace

HoldingPeriod holding_period(const OVFREC& entry) {
  const CapitalGainSale sale(entry);
  const std::string code = sale.holding_code();
  if (code == "S") return HoldingPeriod::short_term;
  if (code == "L") return HoldingPeriod::long_term;
  const std::string acquired = sale.acquired();
  const std::string sold = sale.sold();
  // A blank first character means a missing date, and the sale then counts as short term.
  if (acquired[0] == ' ' || sold[0] == ' ') return HoldingPeriod::short_term;
  // Exactly 365 days is still short term; 366 is long term.
  return DAYSBETWEEN(acquired, sold) > kLongTermDays ? HoldingPeriod::long_term
                                                     : HoldingPeriod::short_term;
}

Amount capital_gain(const OVFREC& entry) {
  const CapitalGainSale sale(entry);
  return Amount::from_double(VAL(sale.price_text()) - VAL(sale.cost_text()));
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
