/*
 * Works out a benefit plan's funding charges, credits and resulting balance from last year's field
 * texts. CALC55_93 reads them through PlanFields, which turns text into amounts, and fills the
 * result array as a chain in which later steps use earlier cells. The steps follow dependency and
 * not cell number: cells 70 to 86 come before 62, which may take 86. Cells that a branch skips
 * keep their entry value, so the array must arrive zeroed.
 */
#include <array>
#include <initializer_list>
#include <string>

#include "common/dates.h"
#include "exemptcalc/field_access/field_notation.h"
#include "exemptcalc/schedule_b/schedule_b.h"
#include "platform/number_text.h"
#include "platform/strings.h"

namespace ts {

namespace {

// The contingent-event year factor by the plan year; other years have none.
struct YearFactor {
  std::int16_t plan_year;
  std::int16_t factor;
};
constexpr std::array<YearFactor, 2> kYearFactors = {{{1992, 10}, {1993, 15}}};

// The funding methods whose participant count is field 368.
constexpr std::array<const char*, 2> kCountedMethods = {"C", "R"};

constexpr std::int32_t kParticipantCount = 368;

class PlanFields {
 public:
  explicit PlanFields(const PriorYearFields& fields) : fields_(fields) {}

  std::string text(std::int32_t n) const {
    // The bounds test keeps a short array usable: a number outside it reads as blank, hence as
    // amount 0.
    if (n < fields_.lbound() || n > fields_.ubound()) return {};
    return fields_(n).str();
  }
  bool blank(std::int32_t n) const { return TRIM(text(n)).empty(); }
  Amount amount(std::int32_t n) const { return Amount::from_double(VAL(text(n))); }
  Amount sum(std::initializer_list<std::int32_t> ns) const {
    Amount total;
    for (const std::int32_t n : ns) total += amount(n);
    return total;
  }

 private:
  // Held by reference, so the field array must outlive this object.
  const PriorYearFields& fields_;
};

std::int16_t year_factor(const PlanFields& f) {
  std::string date = RTRIM(f.text(9));
  const std::int32_t serial = DAYSERIAL(date);
  // A serial of 0 yields factor 0, which makes cell 80 zero.
  if (serial == 0) return 0;
  const std::int16_t year = SERYEAR(serial);
  for (const YearFactor& y : kYearFactors)
    if (y.plan_year == year) return y.factor;
  return 0;
}

// The participant count of the small-plan rule. No field of last year's return gives it for
// the other funding methods ("F" among them), so they count 0.
Amount participant_count(const PlanFields& f) {
  const std::string method = UCASE(TRIM(f.text(7)));
  for (const char* counted : kCountedMethods)
    if (method == counted) return f.amount(kParticipantCount);
  return Amount();
}

Amount small_plan_percentage(Amount count) {
  if (count >= Amount(150)) return Amount(100);
  // 120 participants give 40 per cent; exactly 100 give 0.
  if (count > Amount(100)) return Amount(2) * (count - Amount(100));
  return Amount();
}

}  // namespace

ScheduleBResults make_schedule_b_results() {
  return ScheduleBResults(kScheduleBLastCell);
}

void CALC55_93(const PriorYearFields& fields, ScheduleBResults& c) {
  const PlanFields f(fields);
  const Amount quarter = Amount::from_raw(Amount::kScale / 4);

  c(58) = f.sum({716, 719, 722});
  Amount amortization;
  for (std::int32_t n = 727; n <= 769; n += 3) amortization += f.amount(n);
  c(59) = amortization;

  // The test is for blank, not zero: an entered 0 stands and is not replaced by cell 58.
  if (!f.blank(840)) {
    c(70) = f.amount(840);
  } else if (c(58) > Amount()) {
    c(70) = c(58);
  }
  const Amount assets = f.amount(774) - f.amount(793);
  c(71) = assets > Amount() ? assets : Amount();
  if (c(70) > Amount()) c(72) = Amount::from_double(c(71).to_double() / c(70).to_double() * 100.0);
  c(73) = c(70) - c(71);
  c(74) = c(73) - (f.amount(841) + f.amount(842));

  if (c(74) > Amount()) {
    // A funded percentage of 60 gives 30 - 0.25 x 25 = 23.75, rounded to 24.
    c(75) = c(72) <= Amount(35) ? Amount(30) : nearest(Amount(30) - quarter * (c(72) - Amount(35)));
  }
  if (!c(75).is_zero()) c(76) = nearest(c(74) * c(75) / Amount(100));
  c(77) = f.amount(843) + c(76);
  c(78) = Amount(100) - c(72);

  c(79) = Amount(year_factor(f));
  // Cell 78 and the year factor both count as percentages, hence the 10000: 50000 x 40 x 10 /
  // 10000 = 2000.
  c(80) = Amount::from_double(f.amount(845).to_double() * c(78).to_double() * c(79).to_double() /
                              10000.0);
  c(81) = c(80) > f.amount(846) ? c(80) : f.amount(846);
  c(82) = c(77) > f.amount(844) ? c(77) - f.amount(844) + c(81) : c(81);
  c(83) = c(82) <= c(73) ? c(82) : c(73);
  c(84) = f.amount(847) + c(83);

  c(85) = small_plan_percentage(participant_count(f));
  c(86) = nearest(c(84) * c(85) / Amount(100));

  // Cell 86 must be ready by now; an entered 0 in field 791 still overrides it.
  c(62) = f.blank(791) ? c(86) : f.amount(791);
  c(63) = f.sum({781, 783, 786, 794, 790, 801}) + c(62);
  c(64) = f.sum({798, 799, 800});
  c(65) = f.sum({793, 808, 797}) + c(59) + c(64);
  // Equal totals take the second branch and leave both cells 0.
  if (c(65) > c(63)) {
    c(66) = c(65) - c(63);
  } else {
    c(67) = c(63) - c(65);
  }

  if (YESFLAG(f.text(806)) != 0) {
    c(98) = f.sum({807, 808, 809, 810});
    c(99) = f.amount(811) + c(59);
    c(95) = c(98) > c(99) ? c(98) - c(99) : Amount();
  }
}

}  // namespace ts
