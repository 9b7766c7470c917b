// The Form 4562 overflow schedules: Part I (section 1), Part II lines 15g, 15h and 16c (2, 3, 4),
// Part V lines 24 and 25 (5, 6) and Part VI lines 40 and 41 (7, 11), each printed when its
// section holds more assets than the form has lines for.
#include <string>

#include "common/text_format.h"
#include "depreciation/schedule/report_line.h"
#include "depreciation/schedule/schedule.h"
#include "platform/integers.h"
#include "platform/number_text.h"
#include "platform/strings.h"
#include "statements/field_formats/field_formats.h"

namespace ts {

namespace {

// Prints the assets of one form section as a schedule when they outnumber the form's lines.
// print_overflow_section reads each listed record again, recomputes it into run.args, turns the
// result into rounded LineValues, prints them with asset_line and adds them to the totals that
// totals_block prints at the end. The section number selects the progress text, the columns and
// the totals layout; a section without a case of its own is laid out as amortization. The page
// state is shared through run.frame, and lines printed here have to be counted there.
std::string_view message_of(int section) {
  switch (section) {
    case 1:
      return " to Sec 179 Report ";
    case 2:
      return " to Rental Property Report ";
    case 3:
      return " to Real Property Report ";
    case 4:
      return " to ADS Report ";
    case 5:
    case 6:
      return " to Listed Prop. Report ";
    default:
      return " to Amortization Report ";
  }
}

// The values of one asset line, whole units.
struct LineValues {
  Amount business_cost, basis, deduction, sec179, cost, expense;
};

// Adds up values already rounded for the lines, so a printed total equals the sum of the printed
// figures, even where it differs from the rounded exact sum.
struct SectionTotals {
  Amount business_cost, basis, deduction, sec179, cost, expense;
  void add(const LineValues& v) {
    business_cost += v.business_cost;
    basis += v.basis;
    deduction += v.deduction;
    sec179 += v.sec179;
    cost += v.cost;
    expense += v.expense;
  }
};

// Index 1 of the book arrays supplies the amounts. A cost of 10,000 used 80 percent for business
// with 1,000 of Section 179 gives a business cost of 8,000 and a basis of 7,000.
LineValues values_of(const AssetDeprArgs& a) {
  const Amount business = a.COST[1] * Amount(a.BUSPCT) / Amount(100);
  LineValues v;
  v.business_cost = round_whole(business);
  v.basis = round_whole(business - a.SEC179[1]);
  v.deduction = round_whole(a.DEPR[1]);
  v.sec179 = round_whole(a.SEC179[1]);
  v.cost = round_whole(a.COST[1]);
  // The Exp column of listed property shows Section 179 only when RECYEAR0 is 1, and zero
  // otherwise.
  v.expense = a.RECYEAR0 == 1 ? v.sec179 : Amount();
  return v;
}

std::string whole(Amount value) {
  return decimal_text(value);
}

// " 27.5 yr": the period's STR form and " yr".
std::string years_text(float life) {
  return STR(static_cast<double>(life)) + " yr";
}

void asset_line(int section, const ASSETREC& r, const AssetDeprArgs& a, const LineValues& v) {
  const std::string description = TRIM(r.field(asset_field::description));
  const std::string date = slashed_date(r.placed());
  switch (section) {
    case 1: {
      const std::string text = std::string(5, ' ') + PADRIGHT(description, " ", 35) + date;
      DEPRLINE(AMTATCOL(AMTATCOL(text, whole(v.business_cost), 61), whole(v.sec179), 74));
      return;
    }
    case 2:
    case 3:
    case 4:
      ReportLine()
          .at(1, description)
          .at(28, date)
          .at(37, "#########,.", v.basis)
          .at(49, years_text(a.LIFE[1]))
          .at(60, method_name(a.METHOD[1]))
          .at(64, "#########,.", v.deduction)
          .end();
      return;
    case 5:
    case 6: {
      ReportLine line;
      line.at(1, LEFT(description, 13)).at(13, date);
      if (a.BUSPCT != 0) line.at(22, "###%", Amount(a.BUSPCT));
      // An empty method name also drops the hyphen: DDB over 5 years gives "DDB-5yr", no name
      // gives "5yr".
      const std::string name = method_name(a.METHOD[1]);
      line.at(26, "########,.", v.cost)
          .at(36, "########,.", v.basis)
          .at(47, name + (BLANKTEST(name) ? "" : "-") + period_text(a.LIFE[1]) + "yr")
          .at(58, "######,.", v.deduction)
          .at(68, "#####,.", v.expense)
          .end();
      return;
    }
    default:
      ReportLine()
          .at(1, description)
          .at(27, date)
          .at(36, "#########,.", v.basis)
          .at(57, years_text(a.LIFE[1]))
          .at(64, "#########,.", v.deduction)
          .end();
  }
}

// Each layout takes exactly five lines, two of them empty, which is what print_overflow_section
// adds to the counter; a layout of another length would shift later page breaks.
void totals_block(int section, const SectionTotals& t) {
  switch (section) {
    case 1:
      DEPRLINE(std::string(49, ' ') + "------------  ------------");
      DEPRLINE(
          AMTATCOL(AMTATCOL("          Total", whole(t.business_cost), 61), whole(t.sec179), 74));
      DEPRLINE(std::string(49, ' ') + "============  ============");
      DEPRLINE("");
      DEPRLINE("");
      return;
    case 2:
    case 3:
    case 4:
      ReportLine().at(36, "------------").at(64, "------------").end();
      ReportLine()
          .at(1, "      Total")
          .at(37, "#########,.", t.basis)
          .at(64, "#########,.", t.deduction)
          .end();
      ReportLine().at(36, "============").at(64, "============").end();
      break;
    case 5:
    case 6:
      ReportLine()
          .at(26, "----------")
          .at(36, " ---------")
          .at(58, "--------")
          .at(67, " -------")
          .end();
      ReportLine()
          .at(1, "     Total")
          .at(26, "########,.", t.cost)
          .at(36, "########,.", t.basis)
          .at(58, "######,.", t.deduction)
          .at(68, "#####,.", t.expense)
          .end();
      ReportLine()
          .at(26, "==========")
          .at(36, " =========")
          .at(58, "========")
          .at(67, " =======")
          .end();
      break;
    default:
      ReportLine().at(35, " -----------").at(63, "------------").end();
      ReportLine()
          .at(1, "      Total")
          .at(36, "#########,.", t.basis)
          .at(64, "#########,.", t.deduction)
          .end();
      ReportLine().at(35, " ===========").at(63, "============").end();
  }
  ReportLine().end();
  ReportLine().end();
}

}  // namespace

void print_overflow_section(ScheduleRun& run, int section) {
  ScheduleFrame& frame = run.frame;
  SectionTotals totals;
  begin_section(frame, section);
  // A section that just fits the form prints nothing: three assets in section 2 make a schedule,
  // two do not.
  if (static_cast<int>(run.sections[section].size()) <= kSectionCapacity[section]) return;
  for (const std::int32_t number : run.sections[section]) {
    ASSETREC r;
    ASSETGET(to_int16(number), r);
    // Only record numbers were kept from the sorting pass, and run.args holds whatever asset was
    // computed last.
    compute_asset(run, r);
    page_check(frame);
    const AssetDeprArgs& a = run.args;
    if (section == 7 && a.RECYEAR0 != 1) continue;
    if (section == 11 && a.RECYEAR0 <= 1) continue;
    // Does nothing when page_check has just printed the heading on a new page.
    section_heading(frame);
    show_printing(run.count, number, message_of(section));
    const LineValues v = values_of(a);
    asset_line(section, r, a, v);
    totals.add(v);
    ++frame.lines;
    // This also runs after the last asset, so totals due once 56 lines are counted start a new
    // page; section 1 leaves its totals on the old page.
    if (section != 1) page_check(frame);
  }
  totals_block(section, totals);
  frame.lines += 5;
}

}  // namespace ts
