/*
 * Classifies one fixed-width sale entry as short-term or long-term, works out its gain and adds it
 * to running totals. Both results come from byte ranges cut out by entry_field, which pads a short
 * entry so later steps can rely on full-width text. CapitalGainTotals::add computes the gain, then
 * lets the holding period choose which side counts it.
 */
#include "calc/capital_gain_entry.h"

#include <string>

#include "common/juldate.h"
#include "platform/number_text.h"

namespace ts {

namespace {

// The field of an entry; bytes a short image does not have read as blanks.
std::string entry_field(std::string_view entry, std::size_t offset, std::size_t width) {
  // The offset is tested first because substr throws past the end. A 50-byte entry yields 3 bytes
  // of the sold date plus 3 blanks.
  std::string text(offset < entry.size() ? entry.substr(offset, width) : std::string_view());
  text.resize(width, ' ');
  return text;
}

constexpr std::size_t kAcquired = 41;
constexpr std::size_t kSold = 47;
constexpr std::size_t kDateWidth = 6;
constexpr std::size_t kPrice = 53;
constexpr std::size_t kBasis = 60;
constexpr std::size_t kAmountWidth = 7;
constexpr std::size_t kCode = 67;
constexpr std::int32_t kLongTermDays = 365;

}  // namespace

HoldingPeriod holding_period(std::string_view entry) {
  const std::string code = entry_field(entry, kCode, 1);
  if (code == "S") return HoldingPeriod::short_term;
  if (code == "L") return HoldingPeriod::long_term;
  const std::string acquired = entry_field(entry, kAcquired, kDateWidth);
  const std::string sold = entry_field(entry, kSold, kDateWidth);
  if (acquired[0] == ' ' || sold[0] == ' ') return HoldingPeriod::short_term;
  // Strictly more than: 365 days apart is still short-term, 366 is long-term.
  return DAYSBETWEEN(acquired, sold) > kLongTermDays ? HoldingPeriod::long_term
                                                     : HoldingPeriod::short_term;
}

Amount capital_gain(std::string_view entry) {
  return Amount::from_double(VAL(entry_field(entry, kPrice, kAmountWidth)) -
                             VAL(entry_field(entry, kBasis, kAmountWidth)));
}

void CapitalGainTotals::add(std::string_view entry) {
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
