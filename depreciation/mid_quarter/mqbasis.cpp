// MQBASIS and MQMARK: the sums of the year's additions and the marks of their convention.
#include <string>

#include "common/centre.h"
#include "common/message_line.h"
#include "common/state_block.h"
#include "depreciation/asset_record/asset_record.h"
#include "depreciation/mid_quarter/mid_quarter.h"
#include "platform/integers.h"
#include "platform/number_text.h"
#include "platform/screen.h"
#include "platform/strings.h"

namespace ts {

namespace {

void show_progress(std::int32_t record) {
  const std::string message = " Checking Mid-Quarter - Asset" + STR(record) + " ";
  screen().print_at(kMessageRow, centred_column(40, message.size()), message,
                    static_cast<std::uint8_t>(state().REVATTR));
}

// A record with no activity, description, type, placement date or cost was never entered.
bool empty_record(const ASSETREC& r) {
  for (const AssetField f : {asset_field::activity, asset_field::description, asset_field::type,
                             asset_field::placed, asset_field::regular.cost}) {
    if (!BLANKTEST(r.field(f))) return false;
  }
  return true;
}

// Placed in service within the year and not real property or an amortisation item.
bool addition(const ASSETREC& r, std::int32_t year_start, std::int32_t year_end) {
  const std::int32_t placed = yymmdd(r.placed());
  if (placed <= year_start || placed > year_end) return false;
  return r.type() != 'R' && r.type() != 'M';
}

constexpr AssetField kConvention = asset_field::regular.convention;

// The records of the file in turn, each shown on the message line; empty ones are passed over.
template <typename Visit>
void each_record(Visit visit) {
  const std::int32_t count = asset_count();
  for (std::int32_t i = 1; i <= count; ++i) {
    show_progress(i);
    ASSETREC r;
    ASSETGET(to_int16(i), r);
    if (!empty_record(r)) visit(to_int16(i), r);
  }
}

}  // namespace

void MQBASIS(std::int32_t year_start, std::int32_t year_end, std::int32_t quarter_start,
             Amount& total, Amount& last) {
  const bool keep_letters = mid_quarter_answer() == '2';
  each_record([&](std::int16_t i, ASSETREC& r) {
    if (!addition(r, year_start, year_end)) return;
    const std::int32_t placed = yymmdd(r.placed());
    const std::int32_t disposed = yymmdd(r.disposed());  // 0 when blank
    if (disposed <= 0 || disposed <= placed) {
      const Amount basis = r.cost(AssetSet::regular) - r.sec179(AssetSet::regular);
      total += basis;
      if (placed > quarter_start) last += basis;
    }
    if (!keep_letters && r.convention(AssetSet::regular) == 'M') {
      r.set(kConvention, " ");
      ASSETPUT(i, r);
    }
  });
}

void MQMARK(std::int32_t year_start, std::int32_t year_end) {
  each_record([&](std::int16_t i, ASSETREC& r) {
    if (!addition(r, year_start, year_end) || !BLANKTEST(r.disposed())) return;
    const double method = VAL(r.field(asset_field::regular.method));
    if (method < 1 || method > 4) return;
    if (!BLANKTEST(r.field(kConvention))) return;
    r.set(kConvention, "M");
    ASSETPUT(i, r);
  });
}

}  // namespace ts
