// 990SUPP1: the supporting schedules of Form 990 and its Schedule A, by number.
#include <array>
#include <iterator>
#include <string>
#include <vector>

#include "common/name_format.h"
#include "common/state_block.h"
#include "loaders990/first_loader/first_loader.h"
#include "loaders990/supporting_schedules/supporting_schedules.h"
#include "platform/strings.h"
#include "printctl/page_fields/page_fields.h"
#include "statements/field_formats/field_formats.h"
#include "statements/statement_channels/statement_channels.h"

namespace ts {

namespace {

// Prints the supporting schedules of Form 990 by number. SUPP990_1 hands print_schedule the number
// and one list, in which a schedule bundles a count, a title builder and a body that prints its
// entries through a ScheduleRun. The bodies read the shared StateBlock by field index, so the
// index range given to a count has to follow the loop of the matching body. The list joins the
// table below with the Schedule A schedules and is built on first use. fundraising_events stands
// outside the unnamed namespace because the Form 990EZ schedules run it too, on other fields.
constexpr std::string_view kForm990 = "Form 990 - Exempt Organization Tax Return";

std::string blanks(std::size_t n) {
  return std::string(n, ' ');
}

std::string date_of(std::string_view value) {
  return INDASH(value, "D");
}

// Schedule 1: contributors 1 to 7 whose cash and non-cash contributions come to 5000 or more.
bool reaches_5000(int k) {
  const StateBlock& s = state();
  // The amounts are added before the test, so 3000 in cash and 2000 non-cash qualify although
  // neither does alone. For k = 1 to 7 this reads TVD(23) to TVD(29) and TVD(2045) to TVD(2051).
  return amount_of(s.TVD(22 + k)) + amount_of(s.TVD(2044 + k)) >= Amount(5000);
}

// Uses the same test as the body of schedule 1, so the count equals the number of entries
// contributors prints; a change to the test has to reach both.
std::int16_t count_contributors() {
  std::int16_t count = 0;
  for (int k = 1; k <= 7; ++k)
    if (reaches_5000(k)) ++count;
  return count;
}

void contributors(ScheduleRun& run) {
  const StateBlock& s = state();
  std::array<Amount, 2> totals{};
  for (int k = 1; k <= 7; ++k) {
    if (!reaches_5000(k)) continue;
    run.next_entry();
    const std::string_view cash = s.TVD(22 + k);
    const std::string_view noncash = s.TVD(2044 + k);
    // Contributor k has two TVH lines and a TVC date: contributor 1 uses TVH(4), TVH(5) and
    // TVC(3), contributor 7 uses TVH(16), TVH(17) and TVC(9).
    const std::string start = first_chars(s.TVH(2 + 2 * k), 36) + date_of(s.TVC(2 + k)) + " ";
    STMTLINE(AMTATCOL(AMTATCOL(start, cash, 59), noncash, run.width()));
    if (is_filled(s.TVH(3 + 2 * k))) STMTLINE(TRIM(first_chars(s.TVH(3 + 2 * k), 35)));
    totals[0] += amount_of(cash);
    totals[1] += amount_of(noncash);
    run.entry_done();
  }
  // One gap per total, chosen so that the totals fall under their columns: 45 plus the
  // 14-character picture gives 59, the cash column, and a gap of 1 plus another 14 gives 74.
  static constexpr int kGaps[] = {0, 1};
  run.totals({45, "############,.", kGaps}, totals);
}

// Schedule 3: payments to affiliates 0 to 5 with an amount.
void affiliates(ScheduleRun& run) {
  const StateBlock& s = state();
  std::array<Amount, 1> totals{};
  for (int j = 0; j <= 5; ++j) {
    const std::string_view amount = s.TVD(48 + j);
    // Slots 0 to 5 read TVD(48) to TVD(53), the same range that schedule 3 passes to
    // filled_amounts in the table below.
    if (!is_filled(amount)) continue;
    run.next_entry();
    STMTLINE(AMTATCOL(first_chars(s.TVH(18 + 2 * j), 33), amount, 44) + blanks(5) +
             first_chars(s.TVF(1 + j), 25));
    if (is_filled(s.TVH(19 + 2 * j))) STMTLINE(first_chars(s.TVH(19 + 2 * j), 33));
    totals[0] += amount_of(amount);
    run.entry_done();
  }
  static constexpr int kGaps[] = {0};
  run.totals({34, "########,.", kGaps}, totals);
}

// Schedule 4: cash grants 0 to 8 with an amount.
void cash_grants(ScheduleRun& run) {
  const StateBlock& s = state();
  std::array<Amount, 1> totals{};
  for (int j = 0; j <= 8; ++j) {
    // Amounts and relationships alternate, so slot 8 has its amount in TVD(104) and its
    // relationship in TVD(105); this is why the table counts schedule 4 with step 2.
    const std::string_view amount = s.TVD(88 + 2 * j);
    if (!is_filled(amount)) continue;
    run.next_entry();
    const std::string start =
        first_chars(s.TVE(2 + j), 19) + blanks(2) + first_chars(s.TVG(13 + 2 * j), 25);
    STMTLINE(AMTATCOL(start, amount, 59) + blanks(3) + first_chars(s.TVD(89 + 2 * j), 12));
    if (is_filled(s.TVG(14 + 2 * j))) STMTLINE(blanks(21) + first_chars(s.TVG(14 + 2 * j), 25));
    totals[0] += amount_of(amount);
    run.entry_done();
  }
  static constexpr int kGaps[] = {0};
  run.totals({51, "######,.", kGaps}, totals);
}

// Schedule 5: non-cash grants 0 to 2 whose first name line is filled: the grant line when the
// amount is filled, the description line when the book value is; the last-entry test is made
// before each of the two.
void noncash_grants(ScheduleRun& run) {
  const StateBlock& s = state();
  std::array<Amount, 1> totals{};
  for (int j = 0; j <= 2; ++j) {
    if (!is_filled(s.TVG(31 + 4 * j))) continue;
    // Stands outside both conditions, so a grant that prints its grant line and its description
    // line advances the run once.
    run.advance();
    // A grant takes three TVD fields, amount, relationship and book value: slot 2 uses TVD(112),
    // TVD(113) and TVD(114).
    const std::string_view amount = s.TVD(106 + 3 * j);
    const std::string_view book = s.TVD(108 + 3 * j);
    if (is_filled(amount)) {
      run.keep_last();
      const std::string start = first_chars(s.TVE(11 + 2 * j), 19) + blanks(2) +
                                first_chars(s.TVG(31 + 4 * j), 29) + blanks(2);
      STMTLINE(AMTATCOL(start, amount, 60) + blanks(2) + first_chars(s.TVD(107 + 3 * j), 12));
      if (is_filled(s.TVG(32 + 4 * j))) STMTLINE(blanks(21) + first_chars(s.TVG(32 + 4 * j), 29));
    }
    if (is_filled(book)) {
      run.keep_last();
      const std::string start = first_chars(s.TVE(12 + 2 * j), 19) + blanks(2) +
                                first_chars(s.TVG(33 + 4 * j), 29) + blanks(2);
      STMTLINE(AMTATCOL(start, book, 60) + blanks(4) + RTRIM(date_of(s.TVC(10 + j))));
      if (is_filled(s.TVG(34 + 4 * j))) STMTLINE(blanks(21) + first_chars(s.TVG(34 + 4 * j), 29));
    }
    // The book value is printed but stays out of the total.
    totals[0] += amount_of(amount);
    run.entry_done();
  }
  static constexpr int kGaps[] = {0};
  run.totals({52, "######,.", kGaps}, totals);
}

// Leaves the third title line empty, so the headings go to the fourth line and, when they need two
// rows, the fifth.
ScheduleTitle form990_title(std::string_view line2, std::string line4, std::string line5 = {}) {
  return {std::string(kForm990), std::string(line2), "", std::move(line4), std::move(line5)};
}

// The indexes and step given to filled_amounts mirror the body: 30, 45, 3 for schedule 2 stands
// for the gross receipts in TVD(30), TVD(33) and so on to TVD(45).
const Schedule kForm990Schedules[] = {
    {1, 7, 1, true, count_contributors,
     [] {
       return form990_title(
           "Line 1d - Cash & Noncash Contributors of $5,000",
           line_of({{"Cash", 52}, {"Noncash", 67}}),
           line_of({{"Name and Address", 1}, {"Date", 38}, {"Contrib.", 51}, {"Contrib.", 67}}));
     },
     contributors},
    {2, 7, 1, true, [] { return filled_amounts(14, 30, 45, 3); },
     [] {
       return form990_title(
           "Line 9a - Special Fundraising Events and Activities",
           line_of(
               {{"Description of Event", 1}, {"Gross Rec.", 35}, {"Contrib.", 51}, {"Exp.", 71}}));
     },
     [](ScheduleRun& run) { fundraising_events(run, 30, 1); }},
    {3, 7, 1, true, [] { return filled_amounts(15, 48, 53, 1); },
     [] {
       return form990_title(
           "Part I - Line 16 - Payments to Affiliates",
           line_of({{"Name and Address", 1}, {"Amount", 38}, {"Purpose of Payment", 50}}));
     },
     affiliates},
    {4, 7, 1, true, [] { return filled_amounts(17, 88, 104, 2); },
     [] {
       return form990_title("Part II - Line 22 - Grants and Allocations - Cash",
                            line_of({{"Class of Activity", 1},
                                     {"Name and Address", 27},
                                     {"Amount", 53},
                                     {"Relationship", 63}}));
     },
     cash_grants},
    {5, 8, 1, true, [] { return filled_amounts(18, 106, 112, 3); },
     [] {
       return form990_title("Part II - Line 22 - Non-Cash Grants and Allocations",
                            line_of({{"Class of Activity", 1},
                                     {"Name and Address", 28},
                                     {"Amount", 54},
                                     {"Relationship", 63}}),
                            line_of({{"Description", 4},
                                     {"How Book/FMV Determined", 25},
                                     {"Book Val", 53},
                                     {"Date", 67}}));
     },
     noncash_grants},
    expense_schedule(6),
    expense_schedule(7),
    director_schedule(),
};

const std::vector<Schedule>& schedules() {
  // The static local is filled once and lives until the program ends, so the returned reference
  // stays valid.
  static const std::vector<Schedule> kSchedules = [] {
    std::vector<Schedule> all(std::begin(kForm990Schedules), std::end(kForm990Schedules));
    for (const Schedule& k : schedule_a_schedules()) all.push_back(k);
    return all;
  }();
  return kSchedules;
}

}  // namespace

void fundraising_events(ScheduleRun& run, int gross_base, int description) {
  const StateBlock& s = state();
  std::array<Amount, 3> totals{};
  for (int j = 0; j <= 5; ++j) {
    // An event takes three TVD and two TVG fields. With gross_base 30 and description 1, j = 2
    // reads TVD(36) to TVD(38), TVG(5) and TVG(6).
    const std::string_view gross = s.TVD(gross_base + 3 * j);
    const std::string_view contributions = s.TVD(gross_base + 1 + 3 * j);
    const std::string_view expenses = s.TVD(gross_base + 2 + 3 * j);
    const std::string_view line1 = s.TVG(description + 2 * j);
    const std::string_view line2 = s.TVG(description + 1 + 2 * j);
    // A description without gross receipts, or the reverse, is enough to print the event.
    if (!is_filled(line1) && !is_filled(gross)) continue;
    run.next_entry();
    std::string line = AMTATCOL(first_chars(line1, 30), gross, 44);
    line = AMTATCOL(AMTATCOL(line, contributions, 58), expenses, 74);
    STMTLINE(line);
    if (is_filled(line2)) STMTLINE(first_chars(line2, 30));
    totals[0] += amount_of(gross);
    totals[1] += amount_of(contributions);
    totals[2] += amount_of(expenses);
    run.entry_done();
  }
  // The gaps line the totals up with the columns above: 34 + 10 = 44, 44 + 4 + 10 = 58 and 58 + 6
  // + 10 = 74, where 10 is the length of the picture. Moving a column means changing its gap as
  // well.
  static constexpr int kGaps[] = {0, 4, 6};
  run.totals({34, "########,.", kGaps}, totals);
}

void SUPP990_1(std::int16_t schedule) {
  print_schedule(schedule, schedules());
}

}  // namespace ts
