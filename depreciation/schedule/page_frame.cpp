// The section headings and the page check of the depreciation schedules.
#include <string>

#include "depreciation/schedule/schedule.h"

namespace ts {

namespace {

// Keeps the page layout of the schedules: which section is current, whether its heading is on the
// page, and how many lines are used. begin_section only records the section; the heading is
// printed later by section_heading, or by page_check when a new page starts first. Callers
// therefore begin a section, check the page, ask for the heading, print a line and add it to
// frame.lines, since nothing here sees the lines they write.
const std::string kRule74(74, '-');

// Lines 2 to 6 of a section's heading block.
std::array<std::string, 5> section_lines(int section) {
  const std::string real =
      "      Description          Acq. Date     Basis     Life  Method  Deduction";
  const std::string listed =
      "Description  Acq Date Use%    Cost     Basis  Mth/Life   Deduction   Exp  ";
  const std::string amortisation =
      "      Description          Acq. Date    Basis    Code  Period Amortization";
  const std::string amt5 =
      "                  Acq.    Cost  AMT   Meth/    AMT      Reg.    AMT    AMT";
  const std::string amt6 =
      "  # Description   Date    Basis Life  Conv.   Prior     Depr    Depr   Adj";
  switch (section) {
    case 1:
      return {"Part I - Election to expense under Section 179", kRule74,
              "         Description           Date in Service      Cost         Deduction", "", ""};
    case 2:
      return {"Part II, Line 15g - Residential Rental Property", kRule74, real, "", ""};
    case 3:
      return {"Part II, Line 15h - Nonresidential Real Property", kRule74, real, "", ""};
    case 4:
      return {"Part II, line 16c - ADS 40 Year Property", kRule74,
              "      Description            Date       Basis     Life   Method  Deduction", "", ""};
    case 5:
      return {"Part V, Line 24   - Depreciation of Listed Property Used MORE than 50%", kRule74,
              listed, "", ""};
    case 6:
      return {"Part V, Line 25   - Depreciation of Listed Property Used 50% OR less", kRule74,
              listed, "", ""};
    case 7:
      return {"Part VI, Line 40 - Amortization For Current Year Property", kRule74, amortisation,
              "", ""};
    case 11:
      return {"Part VI, Line 41 - Amortization For Prior Year Property", kRule74, amortisation, "",
              ""};
    case 8:
      return {"Alternative Minimum Tax/Tax Preferences",
              "Depr. of property placed in service after 1986", std::string(75, '-'), amt5, amt6};
    case 9:
      return {"Alternative Minimum Tax/Tax Preferences",
              "Accelerated depr. of real property in service before 1987", std::string(75, '-'),
              amt5, amt6};
    case 10:
      return {"State Depreciation", kRule74,
              "        Asset     Acq.    Cost   ST   Meth/    ST       Reg.    ST     ST ",
              "  #  Description  Date    Basis Life  Conv.   Prior     Depr    Depr   Adj", ""};
    // An unknown number gives five empty strings, so the heading shrinks to its title line and the
    // rule.
    default:
      return {};
  }
}

}  // namespace

void begin_section(ScheduleFrame& frame, int section) {
  frame.section = section;
  frame.heading_done = false;
}

void section_heading(ScheduleFrame& frame) {
  // The mark lets callers ask before every line and still get one heading per section and page.
  if (frame.heading_done) return;
  HeadingBlock block;
  block[1] = "Form 4562 Schedules, " + frame.title;
  if (frame.section == kListingSection) {
    block[1] = "Form 4562 Asset Listing, " + frame.title;
    block[2] = kRule74;
    block[3] =
        "------ Asset -----  Acq.  Pct. I    Cost  D  C  Est   Prior    Sec    " + schedule_year();
    block[4] = "  # Description  T  Date  Used C   Basis  M    Life   Depr.    179    Depr";
  } else {
    const std::array<std::string, 5> lines = section_lines(frame.section);
    for (int i = 0; i < 5; ++i) block[i + 2] = lines[i];
  }
  DEPRBLOCK(block);
  frame.heading_done = true;
  // For sections 1 to 7, 11 and the listing this is four text lines and the rule.
  frame.lines += 5;
}

void page_check(ScheduleFrame& frame) {
  if (frame.lines <= 55) return;
  schedule_form_feed();
  DEPRHEAD();
  frame.lines = 5;
  // With the mark still set, section_heading would return at once and the new page would lack its
  // heading. That call takes the counter from 5 to 10.
  frame.heading_done = false;
  section_heading(frame);
}

}  // namespace ts
