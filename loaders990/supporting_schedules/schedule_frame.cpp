/*
 * Writes one numbered schedule to statement channel 1, from open to close. print_schedule sets
 * CHANNEL before anything else runs, because line_count reads the counter of whichever channel is
 * current. write_schedule then runs the schedule's callbacks in order and hands the entries
 * callback a ScheduleRun, whose entry number and count decide where the last page break and the
 * blank lines fall.
 */
#include <algorithm>
#include <string>

#include "common/state_block.h"
#include "common/text_format.h"
#include "loaders990/first_loader/first_loader.h"
#include "loaders990/supporting_schedules/supporting_schedules.h"
#include "platform/number_text.h"
#include "platform/picture.h"
#include "platform/strings.h"
#include "statements/field_formats/field_formats.h"
#include "statements/statement_channels/statement_channels.h"

namespace ts {

namespace {

std::int16_t line_count() {
  const StateBlock& s = state();
  return s.LINECOUNT(s.CHANNEL);
}

// Steps a to g of one schedule on the open channel.
void write_schedule(const Schedule& schedule, std::int16_t width) {
  // Runs ahead of the count, so it can do its work even when there are no entries. The channel is
  // already open here, and print_schedule closes it after this return.
  if (schedule.instead && schedule.instead()) return;
  const std::int16_t count = schedule.count();
  if (count <= 0) return;
  if (line_count() == 0)
    STMTHDR();
  else
    STMTLINE("");
  if (schedule.started) schedule.started();
  // The room test counts the whole title block, used or not.
  if (schedule.room_test)
    schedule.room_test(count);
  else if (line_count() + 5 + schedule.room >= kStatementPageLines)
    break_statement_page();
  // Asked for only now, so the title callback sees whatever started or a page break has changed.
  const ScheduleTitle title = schedule.title();
  STMTTITLE(title);
  STMTLINE("");
  ScheduleRun run(schedule, count, width);
  schedule.entries(run);
  if (schedule.closing_blank && line_count() > 6) STMTLINE("");
}

// A rule of `c` over each total of the layout.
std::string totals_rule(const TotalsLayout& layout, char c) {
  std::string line(static_cast<std::size_t>(layout.label), ' ');
  // With label 33, an eight-character picture and gaps 0, 3, 3, 3, the runs cover columns 34-41,
  // 45-52, 56-63 and 67-74.
  for (const int gap : layout.gaps) {
    line.append(static_cast<std::size_t>(gap), ' ');
    line.append(layout.picture.size(), c);
  }
  return line;
}

}  // namespace

std::string line_of(std::initializer_list<Piece> pieces) {
  std::string line;
  for (const Piece& piece : pieces) {
    const auto start = static_cast<std::size_t>(std::max(piece.column, 1) - 1);
    // The line grows only when a piece passes its end; a later piece overwrites what it overlaps.
    // "Name" at 16 makes 19 characters, then "Date" at 32 extends the line to 35 with blanks
    // between.
    if (line.size() < start + piece.text.size()) line.resize(start + piece.text.size(), ' ');
    line.replace(start, piece.text.size(), piece.text);
  }
  return line;
}

// Keeps a reference to the schedule, which must outlive the run.
ScheduleRun::ScheduleRun(const Schedule& schedule, std::int16_t count, std::int16_t width)
    : schedule_(schedule), count_(count), width_(width) {}

void ScheduleRun::next_entry() {
  advance();
  keep_last();
}

void ScheduleRun::advance() {
  // The step must be in the units of the count. Schedules 9 to 11 count amounts, four to a row:
  // three full rows give count 12 and entry numbers 4, 8, 12, so the third row is the last.
  entry_ += schedule_.step;
}

void ScheduleRun::keep_last() const {
  if (entry_ == count_ && line_count() + 3 > kStatementPageLines) break_statement_page();
}

void ScheduleRun::entry_done() const {
  if (schedule_.blank_between && entry_ != count_) STMTLINE("");
}

void ScheduleRun::totals(const TotalsLayout& layout, std::span<const Amount> totals) const {
  // Also true for an empty span, which therefore writes no rules either.
  if (std::all_of(totals.begin(), totals.end(), [](Amount a) { return a.is_zero(); })) return;
  std::string line = PADRIGHT("TOTAL", " ", static_cast<std::int16_t>(layout.label));
  for (std::size_t i = 0; i < totals.size() && i < layout.gaps.size(); ++i) {
    line.append(static_cast<std::size_t>(layout.gaps[i]), ' ');
    line += format_using(layout.picture, totals[i]);
  }
  STMTLINE(totals_rule(layout, '-'));
  STMTLINE(line);
  STMTLINE(totals_rule(layout, '='));
}

void print_schedule(std::int16_t number, std::span<const Schedule> schedules) {
  StateBlock& s = state();
  s.CHANNEL = 1;
  const std::int16_t width = s.CHANNELS(1).CHWIDTH;
  STMTOPEN();
  const auto it = std::find_if(schedules.begin(), schedules.end(),
                               [number](const Schedule& k) { return k.number == number; });
  if (it != schedules.end()) write_schedule(*it, width);
  STMTCLOSE();
}

std::int16_t filled_amounts(std::int16_t flag, std::int16_t first, std::int16_t last,
                            std::int16_t step) {
  return CNTFILLED(-1, state().TVA(flag), "D", first, last, step);
}

std::int16_t filled_values(std::string_view type, std::int16_t first, std::int16_t last,
                           std::int16_t step) {
  return CNTFILLED(0, "", type, first, last, step);
}

std::string prior_year(int k) {
  // Callers that print a full year put "19" in front, so TAXYEAR is taken as two digits: 95 gives
  // 94 for k = 1 and 91 for k = 4.
  return decimal_text(VAL(state().TAXYEAR) - k);
}

Amount amount_of(std::string_view text) {
  return val_amount(text);
}

std::string first_chars(std::string_view value, std::size_t n) {
  return LEFTTEXT(value, static_cast<std::int64_t>(n));
}

}  // namespace ts
