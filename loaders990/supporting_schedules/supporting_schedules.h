// The supporting-schedule printers of the Form 990 family (modules 990SUPP1 to 990SUPP3) and the
// frame they share. A page calls a printer with a schedule number; the printer opens statement
// channel 1 (9 for a state form), appends at most one schedule and closes the channel again.
//
// A schedule runs in these steps: its entries are counted, and a count of 0 or less writes
// nothing at all; the page header when the page is empty, otherwise one blank line; a page break
// when the title block (5 lines) and K more lines would reach line 57; the title block and one
// blank line; the entries that pass the schedule's print test, with a page break before the last
// one when three more lines would not fit; the totals when one of them is not 0; one blank line
// when the page holds more than its header.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "platform/amount.h"

namespace ts {

// 990SUPP1: the Form 990 schedules 1 (contributors of $5,000 or more), 2 (special fundraising
// events), 3 (payments to affiliates), 4 and 5 (cash and non-cash grants), 6 and 7 (the
// four-column expense schedules of lines 42 and 43; 7 also puts STMTREF into FLDVAL(81) when it
// is written) and 8 (directors receiving more than $100,000), and the Schedule A Part IV
// schedules 9 to 11 (a row's amounts of the four prior years, with their totals) and 12 (the
// unusual grants of the four prior years, oldest first). Any other number opens and closes the
// channel and writes nothing.
void SUPP990_1(std::int16_t schedule);

// 990SUPP2: the Form 990-PF schedules 13 to 19 (the Part I lines 11, 16a, 16b, 16c, 18, 19 and
// 23 in rows of three or four amount columns with their totals), 20 and 21 (the receivables of
// Part II lines 6 and 7 in two-line entries) and 22 (the officers of Part VIII line 1: one to
// four go into fields 3 to 30 of the page, five or more to a statement, field 3 then holding
// STMTREF). Any other number opens and closes the channel and writes nothing.
void SUPP990_2(std::int16_t schedule);

// 990SUPP3: the Form 990EZ schedules 23 (contributors), 24 (fundraising events), 25 (officers:
// one to four go into fields 22 to 49 of the page, five or more to a statement, field 22 then
// holding STMTREF) and 26 (receivables from officers), the Form 990-PF schedule 27 (new
// substantial contributors, asked for by no page) and the Schedule A schedules 29 (line 35), 30
// (list 12, the gifts above AMOUNTS(123)), 31 (line 34) and 32 (Part VI-B). Any other number
// opens and closes the channel and writes nothing.
void SUPP990_3(std::int16_t schedule);

// A text placed at a column (counted from 1) of a fixed line.
struct Piece {
  std::string_view text;
  int column;
};

// A fixed line: the pieces at their columns, blanks elsewhere.
std::string line_of(std::initializer_list<Piece> pieces);

// The title block of a schedule: lines 1 to 5, blank where the schedule sets none.
using ScheduleTitle = std::array<std::string, 5>;

// The totals of a schedule: "TOTAL" padded to `label` characters, then each total with `picture`,
// the first after gaps[0] blanks, the next after gaps[1] ... (one gap per total). The rule lines
// above and below hold a run of "-" or "=" as long as the picture over each total.
struct TotalsLayout {
  int label;
  std::string_view picture;
  std::span<const int> gaps;
};

class ScheduleRun;

// One schedule of a printer.
struct Schedule {
  std::int16_t number;
  std::int16_t room;                          // K of the room test
  std::int16_t step;                          // what each printed entry adds to the entry number
  bool blank_between;                         // a blank line after each entry but the last
  std::function<std::int16_t()> count;        // the count rule
  std::function<ScheduleTitle()> title;       // the title block
  std::function<void(ScheduleRun&)> entries;  // the entries and the totals
  std::function<void()> started = {};         // right after the header or the first blank line
  bool closing_blank = true;                  // the blank line at the end
  std::function<bool()> instead = {};         // true: the schedule is done without a statement
  std::function<void(std::int16_t count)> room_test = {};  // in place of the room test
};

// The schedule being written: its entry number and count, and the width W of channel 1.
class ScheduleRun {
 public:
  ScheduleRun(const Schedule& schedule, std::int16_t count, std::int16_t width);

  std::int16_t width() const { return width_; }

  // An entry that passes the print test: the entry number grows (advance), and before the last
  // entry the page is broken when three more lines would not fit (keep_last).
  void next_entry();
  void advance();
  void keep_last() const;
  // The blank line after an entry, unless it was the last.
  void entry_done() const;
  bool at_last() const { return entry_ == count_; }
  // Steps of the totals: nothing when every total is 0.
  void totals(const TotalsLayout& layout, std::span<const Amount> totals) const;

 private:
  const Schedule& schedule_;
  std::int16_t count_;
  std::int16_t width_;
  std::int32_t entry_ = 0;
};

// Schedules 6 and 7 (the expenses of lines 42 and 43) and 8 (the directors) of 990SUPP1, and its
// Schedule A schedules 9 to 12.
Schedule expense_schedule(std::int16_t number);
Schedule director_schedule();
std::span<const Schedule> schedule_a_schedules();

// The fundraising events of schedules 2 and 24: six events from TVD(gross) (gross receipts,
// contributions and expenses of an event in a row) and TVG(description) (two lines an event).
void fundraising_events(ScheduleRun& run, int gross, int description);

// Prior year k (1 to 4) of the tax year: TAXYEAR - k as a number, as text without blanks.
std::string prior_year(int k);

// A printer's whole call: CHANNEL := 1, W read from channel 1, STMTOPEN, the schedule of that
// number among `schedules` (none for another number), STMTCLOSE.
void print_schedule(std::int16_t number, std::span<const Schedule> schedules);

// The count rule of most schedules: the filled TVD values first, first + step ... last, and 0
// unless TVA(flag) begins with "Y".
std::int16_t filled_amounts(std::int16_t flag, std::int16_t first, std::int16_t last,
                            std::int16_t step);
// The same count over typed values of any type, without a flag.
std::int16_t filled_values(std::string_view type, std::int16_t first, std::int16_t last,
                           std::int16_t step = 1);

// An amount held as text, as a number: its leading numeric part (0 for a blank or non-numeric
// text).
Amount amount_of(std::string_view text);

// The first n characters of a fixed-width value, its blanks included.
std::string first_chars(std::string_view value, std::size_t n);

}  // namespace ts
