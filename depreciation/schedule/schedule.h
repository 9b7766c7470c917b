// The depreciation schedule run DEPRSCHED and its page frame: for one business activity, every
// asset of the asset file is computed for the tax year (ASSETDEPR), sorted into the sections of
// Form 4562 that the printed form cannot hold, and the schedules are written to statement channel
// 2 with a page count of their own (a break above 55 lines, the header right after a form feed
// written without a line end).
//
//   DEPRSCHED(code, title);    channel 2 current and open afterwards, file 101 closed
//
// The reports of the run (the Form 4562 asset listing, the overflow schedules, the minimum-tax
// and state reports) are the run's steps in its order, each within the frame: items placed at
// columns, numbers through the run time's pictures (report_line.h).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "depreciation/asset_record/asset_record.h"
#include "depreciation/calculator/calculator.h"
#include "depreciation/rate_table/rate_table.h"
#include "platform/fixed_text.h"

namespace ts {

inline constexpr int kSections = 11;
inline constexpr int kListingSection = 50;
// The capacity of sections 1 to 11: the lines the printed form has for them.
inline constexpr std::array<int, kSections + 1> kSectionCapacity = {0, 2, 2, 2, 1, 3,
                                                                    3, 2, 0, 0, 0, 1};

// "19" and TAXYEAR: the year of the schedules' headings.
std::string schedule_year();

// A heading block: lines 1 to 6 of 79 characters (line 0 holds nothing), blank when made.
using HeadingBlock = std::array<FixedText<79>, 7>;

// DEPRLINE: the text right-trimmed and blank-padded or cut to the current channel's width (a
// width below 1 leaves it as it is), written with a line end to the channel's file; not counted.
void DEPRLINE(std::string_view text);
// DEPRHEAD: the schedules' page header, six lines through DEPRLINE: two empty lines, the
// "Supporting Schedules" line with schedule_year(), the taxpayer line ("Name:"/"SSN:" for
// RETTYPE "I", "Company:"/"EIN:" for every other type), a rule of "*" across the width and an
// empty line.
void DEPRHEAD();
// DEPRBLOCK: lines 1 to the block's last line that is not blank (blanks and NULs), a line of "."
// alone written empty, then a rule of "-" across the width.
void DEPRBLOCK(const HeadingBlock& block);

// The run's page state: its own line counter, the heading mark of the current section, the
// current section (1 to 11, or 50 for the asset listing) and the trimmed activity title.
struct ScheduleFrame {
  int lines = 0;
  bool heading_done = false;
  int section = 0;
  std::string title;
};

// Makes `section` the current one, its heading not yet on the page.
void begin_section(ScheduleFrame& frame, int section);
// The heading of the current section unless it is on the page already: its block through
// DEPRBLOCK, the mark set, 5 lines counted.
void section_heading(ScheduleFrame& frame);
// The page check: above 55 lines, a form feed (no line end), DEPRHEAD, the counter at 5, the mark
// cleared and the section's heading again.
void page_check(ScheduleFrame& frame);
// A form feed without a line end.
void schedule_form_feed();

// One run over the asset file.
struct ScheduleRun {
  std::string code;  // the activity code, compared with the first three bytes of each record
  ScheduleFrame frame;
  DeprTable table;
  AssetDeprArgs args;      // the calculator's variables, kept from asset to asset
  std::int32_t date1 = 0;  // the day serial of DATE1
  float fraction = 1;      // the short-year fraction
  std::int32_t count = 0;  // records in the file
  // The record numbers sorted into each section (index 1 to 11), as many as there are.
  std::array<std::vector<std::int32_t>, kSections + 1> sections;
  bool overflow = false;
};

// The run's start: the rate table loaded, the trimmed title, the day serial of DATE1, the
// short-year fraction, and the calculator's variables the run sets once (YRSTART and YRSTART2
// DATE3, YREND DATE2, NYEARS 1, CALLCOUNT 1, NEXTYEAR and RECYEAR0 0).
void start_run(ScheduleRun& run, std::string_view code, std::string_view title);
// The calculator's arguments for one asset record: books 1, 2 and 5 from the regular set, 3 from
// the state set, 4 from the minimum-tax set, the record's dates and codes, and the values the run
// resets before every call.
void asset_args(ScheduleRun& run, const ASSETREC& record);
// asset_args, ASSETDEPR, and RECYEAR0 taking RECYEAR when the call leaves it 0.
void compute_asset(ScheduleRun& run, const ASSETREC& record);

// Sorts the computed asset into its sections and sets the overflow mark when a section holds
// more than its capacity.
void sort_asset(ScheduleRun& run, std::int32_t number, const ASSETREC& record);

// The reports, in the run's order: the asset listing, then (overflow mark set) the overflow
// sections 1 to 7 and 11, then sections 8, 9 and 10.
void print_asset_listing(ScheduleRun& run);
void print_overflow_section(ScheduleRun& run, int section);
void print_report_section(ScheduleRun& run, int section);

// The whole run; returns its state (sections and overflow mark) for a caller that looks.
ScheduleRun run_schedule(std::string_view code, std::string_view title);
// DEPRSCHED: the run, for the page loaders.
void DEPRSCHED(const std::string& code, const std::string& title);

}  // namespace ts
