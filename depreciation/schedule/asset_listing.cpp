// The Form 4562 asset listing: a line per asset of the activity but amortisation items, and the
// prior- and current-year totals.
#include <string>

#include "common/dates.h"
#include "common/state_block.h"
#include "depreciation/schedule/report_line.h"
#include "depreciation/schedule/schedule.h"
#include "platform/integers.h"
#include "platform/strings.h"

namespace ts {

namespace {

// Prints one line per chosen asset and sums the columns for two closing total lines. Each record
// is read, filtered by activity and type, and passed to compute_asset, which overwrites run.args;
// the line and the totals both read that shared block, so they must be done before the next asset.
// The page heading waits for the first asset that passes the filter, and with none the function
// returns without totals or a form feed.
std::string right_in(std::string_view text, std::size_t width) {
  std::string out(text);
  return out.size() >= width ? out : std::string(width - out.size(), ' ') + out;
}

// A blank letter prints as MM for type R and as HY otherwise, M prints as MQ, and another letter
// prints as itself. The type is compared with a capital R, so it must come in upper case.
std::string listed_convention(char stored, char type) {
  const std::string text = TRIMRIGHT(LTRIM(std::string(1, stored)));
  if (text.empty()) return type == 'R' ? "MM" : "HY";
  if (text == "M") return "MQ";
  return text;
}

struct ListingTotals {
  Amount cost, prior, sec179_prior, sec179_current, depreciation;
};

}  // namespace

void print_asset_listing(ScheduleRun& run) {
  ScheduleFrame& frame = run.frame;
  begin_section(frame, kListingSection);
  int listed = 0;
  ListingTotals totals;
  std::string date2 = state().DATE2.str();
  const std::int32_t year_end = DAYSERIAL(date2);
  for (std::int32_t i = 1; i <= run.count; ++i) {
    ASSETREC r;
    ASSETGET(to_int16(i), r);
    if (r.activity() != run.code || r.type_upper() == 'M') continue;
    // The printed number counts listed assets, not records: if record 1 is skipped, record 2
    // prints as 1.
    if (++listed == 1) {
      frame.lines = 1;
      DEPRHEAD();
    }
    compute_asset(run, r);
    const AssetDeprArgs& a = run.args;
    page_check(frame);
    section_heading(frame);
    show_printing(run.count, i, " to Asset Listing ");
    const char code = r.credit_code();
    ReportLine()
        .at(1, right_in(std::to_string(listed), 3))
        .at(5, LEFT(TRIM(r.field(asset_field::description)), 12))
        .at(18, std::string(1, r.type_upper()))
        .at(20, r.placed())
        .at(27, "###%", Amount(r.business_pct()))
        .at(32, BLANKTEST(std::string_view(&code, 1)) ? std::string("N") : std::string(1, code))
        .at(33, "########", a.COST[1])
        .at(43, std::string(1, r.method_code(AssetSet::regular)))
        .at(45, listed_convention(a.CONV[1], r.type_upper()))
        .at(48, right_in(period_text(a.LIFE[1]), 4))
        .at(52, "########", a.PRIOR[1])
        .at(60, "#######", a.SEC179[1])
        .at(67, "########", a.DEPR[1])
        .end();
    ++frame.lines;
    page_check(frame);
    // Rounded asset by asset, so a total adds whole amounts: two costs of 10.40 add 20, not 21.
    totals.cost += round_whole(a.COST[1]);
    totals.prior += round_whole(a.PRIOR[1]);
    std::string placed(r.placed());
    const std::int32_t serial = DAYSERIAL(placed);
    // Both run.date1 and year_end count as current; a date outside them on either side, even a
    // later one, goes to the prior-year sum.
    Amount& sec179 =
        serial >= run.date1 && serial <= year_end ? totals.sec179_current : totals.sec179_prior;
    sec179 += round_whole(a.SEC179[1]);
    totals.depreciation += round_whole(a.DEPR[1]);
  }
  if (listed == 0) return;
  // The totals neither count nor check the page.
  ReportLine().at(1, std::string(30, ' ') + std::string(44, '-')).end();
  ReportLine()
      .at(1, "Prior Year Totals")
      .at(52, "########", totals.prior)
      .at(60, "#######", totals.sec179_prior)
      .end();
  ReportLine()
      .at(1, "Current Year Totals")
      .at(33, "########", totals.cost)
      .at(60, "#######", totals.sec179_current)
      .at(67, "########", totals.depreciation)
      .end();
  ReportLine().at(1, std::string(30, ' ') + std::string(44, '=')).end();
  schedule_form_feed();
}

}  // namespace ts
