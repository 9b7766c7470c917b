// The alternative-minimum-tax report of property placed in service after 1986 (section 8), the
// pre-1987 real-property preference report (section 9) and the state depreciation report
// (section 10): the federal year's depreciation against a second book's.
#include <string>

#include "common/text_format.h"
#include "depreciation/schedule/report_line.h"
#include "depreciation/schedule/schedule.h"
#include "platform/integers.h"
#include "platform/number_text.h"
#include "platform/picture.h"
#include "platform/strings.h"

namespace ts {

namespace {

// Prints one of three reports, chosen by section, that set the regular set's year amount beside
// that of a second book. The assets come from run.sections, which must be filled beforehand; each
// is computed into run.args, printed from it and added to the totals. An empty list prints neither
// asset lines nor totals. The page position is carried in frame.lines, so the lines printed here
// are added to it.
std::string_view message_of(int section) {
  if (section == 8) return " to AMT Report ";
  if (section == 9) return " to ATM Report ";
  return " to State Depr. Report ";
}

struct Totals {
  Amount cost, prior, adjustment, regular, second;
};

}  // namespace

void print_report_section(ScheduleRun& run, int section) {
  ScheduleFrame& frame = run.frame;
  Totals totals;
  begin_section(frame, section);
  // Book 3 holds the state set and book 4 the minimum-tax set, as asset_args fills them.
  const int book = section == 10 ? 3 : 4;
  if (!run.sections[section].empty()) {
    // Each report starts on a page of its own.
    if (frame.lines > 5) {
      schedule_form_feed();
      DEPRHEAD();
      frame.lines = 5;
    }
    int position = 0;
    for (const std::int32_t number : run.sections[section]) {
      ++position;
      ASSETREC r;
      ASSETGET(to_int16(number), r);
      compute_asset(run, r);
      page_check(frame);
      section_heading(frame);
      show_printing(run.count, number, message_of(section));
      const AssetDeprArgs& a = run.args;
      // Only the state report adds the Section 179 expense, and only in recovery year 1: year
      // amounts of 1200 and 1000 with expenses of 500 and 0 compare as 1700 and 1000, an
      // adjustment of 700.
      const bool first_year = section == 10 && a.RECYEAR0 == 1;
      const Amount cost = a.COST[book];
      const Amount prior = a.ACCUM[book];
      const Amount regular = round_whole(a.YEARAMT[1] + (first_year ? a.SEC179[1] : Amount()));
      const Amount second = round_whole(a.YEARAMT[book] + (first_year ? a.SEC179[book] : Amount()));
      const Amount adjustment = round_whole(regular - second);
      // The cast drops a fraction, so a life of 27.5 prints as 27.
      const std::string period = PADRIGHT(NUMSTR(static_cast<std::int64_t>(a.LIFE[book])), " ", 2);
      std::string method = PADRIGHT(method_name(a.METHOD[book]), " ", 6);
      const int code = a.METHOD[book];
      if (code == 1 || code == 2 || code == 5) {
        // Sections 8 and 9 print the letter of the regular set, the state report that of its own;
        // anything but M becomes hy.
        const char conv = section == 10 ? a.CONV[3] : a.CONV[1];
        method += TRIM(std::string(1, conv)) == "M" ? "mq" : "hy";
      }
      ReportLine()
          .at(1, format_using("### ", position))
          .at(5, format_using_text("\\          \\", TRIM(r.field(asset_field::description))))
          .at(18, r.placed())
          .at(25, "########", cost)
          .at(34, period + " " + method)
          .at(45, "########", prior)
          .at(54, "#######", regular)
          .at(62, "#######", second)
          .at(70, "#####", adjustment)
          .end();
      totals.cost += cost;
      totals.prior += prior;
      totals.adjustment += adjustment;
      totals.regular += regular;
      totals.second += second;
      ++frame.lines;
      page_check(frame);
    }
    ReportLine().at(25, std::string(50, '-')).end();
    ReportLine().at(1, "  Prior Year Totals").at(45, "########", totals.prior).end();
    ReportLine()
        .at(1, "  Current Year Totals")
        .at(25, "########", totals.cost)
        .at(54, "#######", totals.regular)
        .at(62, "#######", totals.second)
        .at(70, "#####", totals.adjustment)
        .end();
    ReportLine().at(25, std::string(50, '=')).end();
    ReportLine().end();
    ReportLine().end();
    // Two ruled lines, two total lines and two blank lines.
    frame.lines += 6;
    if (section != 10) page_check(frame);
  }
  // This stands outside the list test, so an empty section 10 can also feed a page; a count of 5,
  // as set after a new heading, gives no feed.
  if (section == 10 && frame.lines != 5) schedule_form_feed();
}

}  // namespace ts
