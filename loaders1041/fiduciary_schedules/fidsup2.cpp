/*
 * Writes the supplementary schedules of the fiduciary return to statement channel 1. FIDSUP2 opens
 * the channel, writes the header when no lines are counted yet, picks the schedule by its number
 * and closes the channel again. Numbers in the table share one routine that lists the entries and
 * totals them, while 20 to 23 and 24 have routines of their own. Lines go out through
 * schedule_line together with the current title, and each schedule written here first checks that
 * it fits on the page.
 */
#include <string>

#include "common/state_block.h"
#include "common/text_format.h"
#include "loaders1041/fiduciary_schedules/fiduciary_schedules.h"
#include "platform/number_text.h"
#include "platform/picture.h"
#include "platform/strings.h"
#include "printctl/page_fields/page_fields.h"
#include "statements/fiduciary_statements/fiduciary_statements.h"
#include "statements/field_formats/field_formats.h"
#include "statements/statement_channels/statement_channels.h"

namespace ts {

namespace {

// An "other" schedule: its title and its entries, description TVE(description + k) and amount
// TVD(amount + k); Form 4835 (18) takes its amounts from TVC and writes an entry by its
// description instead of its amount.
struct OtherSchedule {
  std::int16_t number;
  std::string_view form;  // element 1 before the item number
  std::string_view line_title;
  std::string_view heading;
  // Both indices stand one below the first entry because k counts from 1: schedule 17 starts at
  // TVE(59) and TVD(1414), the places the Schedule F page reads.
  int description;
  int amount;
};

constexpr OtherSchedule kOtherSchedules[] = {
    {12, "Schedule C #", "Line 6 - Other Income",
     "Other Income                                                        Amount", 8, 1363},
    {13, "Schedule C #", "Line 37 - Other Costs",
     "Other Costs                                                         Amount", 18, 1373},
    {15, "Schedule E #", "Line 18 - Other Expenses",
     "Other Expenses                                                      Amount", 38, 1393},
    {16, "Schedule F #", "Line 10 - Other Income",
     "Other Income                                                        Amount", 48, 1403},
    {17, "Schedule F #", "Line 34 - Other Expenses",
     "Other Expense                                                       Amount", 58, 1413},
    {18, "Form 4835 Farm Rental #", "Line 30 - Other Expenses",
     "Other Expense                                                       Amount", 68, 252},
};

constexpr std::int16_t kFarmRental = 18;

// Breaks the page beforehand when the lines would pass the limit; a schedule that exactly fills
// the page stays on it.
void break_if_short(std::int16_t lines) {
  const StateBlock& s = state();
  if (s.LINECOUNT(s.CHANNEL) + lines > kStatementPageLines) break_statement_page();
}

void other_schedule(const OtherSchedule& o, std::int16_t lines, std::int16_t item) {
  const StateBlock& s = state();
  // The 8 lines beyond the entries leave room for the blank line, the title and the three closing
  // lines.
  break_if_short(static_cast<std::int16_t>(lines + 8));
  ScheduleTitle title;
  // The blank line goes out while the title is still empty; the lines after STMTTITLE carry the
  // filled one.
  schedule_line("", title);
  title[0] = concat({o.form, decimal_text(item)});
  title[1] = o.line_title;
  title[2] = std::string(57, ' ');
  title[3] = o.heading;
  STMTTITLE(title);

  Amount total;
  const bool farm = o.number == kFarmRental;
  for (int k = 1; k <= (farm ? 11 : 10); ++k) {
    const std::string_view description = s.TVE(o.description + k);
    // Form 4835's entries 7 to 11 take TVC(280) to TVC(284).
    const std::string_view amount = farm ? std::string_view(s.TVC(k <= 6 ? o.amount + k : 273 + k))
                                         : std::string_view(s.TVD(o.amount + k));
    // A skipped entry is also left out of the total. For Form 4835 a description without an amount
    // is still written, while an amount without a description is not.
    if (!is_filled(farm ? description : amount)) continue;
    std::string text(description);
    text += "   ";
    schedule_line(AMTATCOL(text, amount, 74), title);
    total += val_amount(amount);
  }
  // The 64 blanks and 10 characters end at column 74, where AMTATCOL is told to place the amounts;
  // the total's picture is 10 characters wide as well.
  schedule_line(std::string(64, ' ') + std::string(10, '-'), title);
  schedule_line(PADRIGHT("Total", " ", 64) + format_using("########,.", total), title);
  schedule_line(std::string(64, ' ') + std::string(10, '='), title);
}

void waiver_reason() {
  const StateBlock& s = state();
  break_if_short(8);
  ScheduleTitle title;
  schedule_line("", title);
  title[0] = "Form 2210 - Underpayment of Estimated Tax";
  title[1] = "Reason for Requesting a Waiver";
  STMTTITLE(title);
  schedule_line(s.TVH(158), title);
  schedule_line(s.TVH(159), title);
}

}  // namespace

void schedule_line(std::string_view line, const ScheduleTitle& title) {
  FIDLINE(line, title, false);
}

void FIDSUP2(std::int16_t number, std::int16_t lines, std::int16_t item) {
  StateBlock& s = state();
  // The channel has to be set first, because the line counts here and in break_if_short are looked
  // up by it.
  s.CHANNEL = 1;
  STMTOPEN();
  if (s.LINECOUNT(s.CHANNEL) <= 0) STMTHDR();
  for (const OtherSchedule& o : kOtherSchedules)
    if (o.number == number) other_schedule(o, lines, item);
  // The item number is not passed on here; only the schedules in the table print it.
  if (number >= 20 && number <= 23) schedule_e_tables(number, lines);
  if (number == 24) waiver_reason();
  STMTCLOSE();
}

}  // namespace ts
