// The first-year transition fraction FIRSTFRAC, run by the method routines before their rates.
#include "depreciation/asset_record/asset_record.h"
#include "depreciation/calculator/calculator.h"
#include "platform/strings.h"

namespace ts {

void first_year_fraction(AssetDeprArgs& a, const CallDates& d) {
  if (BLANKTEST(a.ACRSSTART)) return;
  const std::int32_t placed = d.placed.number();
  const std::int32_t start = d.year_start.number();
  const std::int32_t transition = d.transition.number();
  if (placed < transition || placed >= transition + 10000) return;
  if (placed > start + 10000 || start >= transition) return;
  int k = (12 - d.year_start.month) + d.transition.month;
  if (k > 12) k -= 12;
  a.FIRSTFRAC = 1.0F - static_cast<float>(k - 1) / 12.0F;
}

}  // namespace ts
