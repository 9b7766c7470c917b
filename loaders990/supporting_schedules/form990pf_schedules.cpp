// 990SUPP2: the supporting schedules of Form 990-PF, by number.
#include <array>
#include <string>
#include <vector>

#include "common/name_format.h"
#include "common/state_block.h"
#include "common/text_format.h"
#include "loaders990/first_loader/first_loader.h"
#include "loaders990/supporting_schedules/supporting_schedules.h"
#include "platform/number_text.h"
#include "platform/picture.h"
#include "platform/strings.h"
#include "printctl/page_fields/page_fields.h"
#include "statements/field_formats/field_formats.h"
#include "statements/statement_channels/statement_channels.h"

namespace ts {

namespace {

// Prints the supporting schedules of Form 990-PF by number: tables of income and expense amounts,
// two kinds of receivables and the list of officers. Similar schedules share one body, driven by
// constant tables that hold the field indexes, column ends and headings. Small factory functions
// turn a table row into a Schedule whose callbacks refer back to that row, and SUPP990_2 gives the
// finished list to print_schedule. The officers may instead be written straight into page fields,
// and the same fields take the statement reference when they are listed.
constexpr std::string_view kForm990PF = "Form 990-PF - Return of Private Foundation";

// Schedules 13 to 19: rows of w amounts from TVD(first), each with its description; a row
// whose description is blank is skipped and not totalled.
struct AmountSchedule {
  std::int16_t number;
  std::string_view title;
  std::int16_t flag;
  // The range covers the whole block of amounts, so it equals columns times rows: for schedule 13,
  // 895 to 954 is 60 fields, or 3 times 20.
  std::int16_t counted_first, counted_last;
  std::int16_t first;
  std::int16_t columns;  // w
  std::int16_t rows;
  // Selects TVG for 'G'; other values read TVF.
  char description_type;  // 'F' or 'G'
  std::int16_t description;
  std::size_t line_start;  // the first characters of the description, or 0: left-trimmed and
                           // padded to 29
  std::array<std::int16_t, 4> ends;
  // Its length ties the total row to the column ends: for schedule 14, label 32 plus 9 characters
  // gives 41, and each further gap of 2 plus 9 gives 52, 63 and 74.
  std::string_view picture;
  int label;
  std::string_view heading1, heading2;
};

// This heading pair is shared by the five four-column schedules, 14 to 17 and 19, so it has to
// suit their common column ends.
constexpr std::string_view kFees1 =
    "                                Expense     Net Inv.   Adj. Net  Disbur.  ";
constexpr std::string_view kFees2 =
    "      Description               Per Books    Income     Income   Char Purp";

// clang-format off
constexpr AmountSchedule kAmountSchedules[] = {
    // number, title, flag, counted D, first D, columns, rows, description type and first index,
    // line start, column ends, total picture, total label, headings
    {13, "Part I - Line 11 - Other Income", 159, 895, 954, 895, 3, 20, 'F', 79, 24,
     {46, 60, 74, 0}, "##########,.", 34,
     "                                     Revenue        Net Inv.      Adj. Net",
     "      Description                   Per Books        Income        Income "},
    {14, "Part I - Line 16a - Legal Fees", 160, 1008, 1047, 1008, 4, 10, 'F', 99, 23,
     {41, 52, 63, 74}, "#######,.", 32, kFees1, kFees2},
    {15, "Part I - Line 16b - Accounting Fees", 161, 1048, 1087, 1048, 4, 10, 'F', 109, 23,
     {41, 52, 63, 74}, "#######,.", 32, kFees1, kFees2},
    {16, "Part I - Line 16c - Other Professional Fees", 162, 1088, 1147, 1088, 4, 15, 'F', 119, 23,
     {41, 52, 63, 74}, "#######,.", 32, kFees1, kFees2},
    {17, "Part I - Line 18 - Taxes", 163, 1148, 1187, 1148, 4, 10, 'F', 134, 23,
     {41, 52, 63, 74}, "#######,.", 32, kFees1, kFees2},
    {18, "Part I - Line 19 - Depreciation and Depletion", 164, 1188, 1217, 1188, 3, 10, 'G', 130, 0,
     {52, 63, 74, 0}, "#######,.", 43,
     "                                           Expense     Net Inv.   Adj. Net",
     "      Description                          Per Books    Income     Income "},
    {19, "Part I - Line 23 - Other Expenses", 165, 1218, 1277, 1218, 4, 15, 'F', 144, 23,
     {41, 52, 63, 74}, "#######,.", 32, kFees1, kFees2},
};
// clang-format on

void amount_rows(const AmountSchedule& k, ScheduleRun& run) {
  const StateBlock& s = state();
  std::array<Amount, 4> totals{};
  const auto columns = static_cast<std::size_t>(k.columns);
  for (int r = 0; r < k.rows; ++r) {
    // Each row has one description, so its index grows by one per row while the amounts grow by
    // the number of columns.
    const std::string_view description = k.description_type == 'G'
                                             ? std::string_view(s.TVG(k.description + r))
                                             : std::string_view(s.TVF(k.description + r));
    if (!is_filled(description)) continue;
    run.next_entry();
    std::string line = k.line_start == 0 ? PADRIGHT(LTRIM(description), " ", 29)
                                         : first_chars(description, k.line_start);
    for (std::size_t c = 0; c < columns; ++c) {
      // The amounts are stored row by row. For schedule 14, row 2 and column 1, counting from 0,
      // give 1008 + 4 * 2 + 1 = TVD(1017).
      const std::string_view amount = s.TVD(k.first + k.columns * r + static_cast<int>(c));
      line = AMTATCOL(line, amount, k.ends[c]);
      totals[c] += amount_of(amount);
    }
    STMTLINE(line);
  }
  static constexpr int kGaps[] = {0, 2, 2, 2};
  // Gaps and totals are cut to the columns in use, so the three-column schedules leave out the
  // fourth total, just as the zero in their fourth column end is not read.
  run.totals({k.label, k.picture, std::span(kGaps).first(columns)},
             std::span(totals).first(columns));
}

// The callbacks hold a reference to k and run after this function has returned, so k must outlive
// the Schedule. The rows of kAmountSchedules do; a temporary or a local copy would leave the
// reference dangling.
Schedule amount_schedule(const AmountSchedule& k) {
  return {k.number,
          5,
          k.columns,
          false,
          [&k] { return filled_amounts(k.flag, k.counted_first, k.counted_last, 1); },
          [&k] {
            return ScheduleTitle{std::string(kForm990PF), std::string(k.title),
                                 std::string(k.heading1), std::string(k.heading2), ""};
          },
          [&k](ScheduleRun& run) { amount_rows(k, run); }};
}

// Schedules 20 and 21: five receivables in two-line entries.
struct ReceivableSchedule {
  std::int16_t number;
  std::string_view title1, title2, title4;
  // counted_first is also the balance of the first entry, from which receivables finds the
  // neighbouring fields; step is the distance from one balance to the next.
  std::int16_t flag, counted_first, counted_last, step;
  std::int16_t names, dates, texts;  // F, C and E bases
  std::int16_t amount_end, balance_end;
  // Also decides whether the second line ends in two TVD texts or in one TVG text.
  bool other_notes;  // schedule 21: texts left-trimmed, entries kept by balance or security
};

constexpr ReceivableSchedule kReceivables[] = {
    {20, "Form 990-PF - Part II - Line 6 - Receivables Due From Officers",
     "     Name & Title       |Orig. Amt.| Bal. Due |  Date  |Maturity|  Term   ",
     "   %  |   Security      |      Purpose        |Descr. & FMV/Consideration ", 166, 1318, 1330,
     3, 159, 73, 84, 35, 46, false},
    {21, "Form 990-PF - Part II - Line 7 - Other Notes Receivable",
     "     Name & Title       |Orig.Amt.|Bal. Due |  Date  |Maturity|   Term    ",
     "   %  |    Security     |       Purpose     |  Consideration  | Relatnshp.", 167, 1336, 1356,
     5, 165, 91, 96, 34, 44, true},
};

// The side that is trimmed depends on the schedule, but both forms are padded to 9, so the columns
// after the date keep their place.
std::string date_column(std::string_view date, bool left_trimmed) {
  return PADRIGHT(INDASH(left_trimmed ? LTRIM(date) : RTRIM(date), "D"), " ", 9);
}

void receivables(const ReceivableSchedule& k, ScheduleRun& run) {
  const StateBlock& s = state();
  for (int e = 0; e <= 4; ++e) {
    // For schedule 21 and e = 2, b is 1346: the original amount is in TVD(1345), the balance in
    // TVD(1346) and the further texts in TVD(1347) to TVD(1349). The dates then start at TVC(97)
    // and the texts at TVE(100).
    const int b = k.counted_first + k.step * e;
    const int c = k.dates + 3 * e;
    const int t = k.texts + 2 * e;
    const std::string_view name = s.TVF(k.names + e);
    const std::string_view balance = s.TVD(b);
    const std::string_view security = s.TVE(t);
    // Schedule 20 goes by the name instead, so a named entry with neither balance nor security
    // prints no line but still reaches entry_done.
    if (k.other_notes ? !is_filled(balance) && !is_filled(security) : !is_filled(name)) continue;
    if (is_filled(balance)) {
      run.next_entry();
      std::string line = AMTATCOL(first_chars(name, 24), s.TVD(b - 1), k.amount_end);
      line = AMTATCOL(line, balance, k.balance_end) + " ";
      line += date_column(s.TVC(c), k.other_notes);
      line += date_column(s.TVC(c + 1), k.other_notes);
      // Both layouts end at 74: 46 + 1 + 18 + 9 for schedule 20 and 44 + 1 + 18 + 11 for schedule
      // 21.
      line += first_chars(s.TVD(b + 1), k.other_notes ? 11 : 9);
      STMTLINE(line);
    }
    if (is_filled(security)) {
      const std::string purpose = std::string(s.TVE(t + 1));
      std::string line = format_using("###.##", VAL(s.TVC(c + 2))) + " ";
      line += PADRIGHT(k.other_notes ? LTRIM(security) : std::string(security), " ", 18);
      line += PADRIGHT(k.other_notes ? LTRIM(purpose) : purpose, " ", 22);
      // Percentage, security and purpose take 47 columns, and both branches fill the remaining 27,
      // as 16 + 11 or as a single text.
      if (k.other_notes)
        line += PADRIGHT(LTRIM(s.TVD(b + 2)), " ", 16) + first_chars(s.TVD(b + 3), 11);
      else
        line += first_chars(s.TVG(140 + e), 27);
      STMTLINE(line);
    }
    run.entry_done();
  }
}

// Captures k by reference, so it needs a row with static lifetime, such as those of kReceivables.
Schedule receivable_schedule(const ReceivableSchedule& k) {
  return {k.number,
          3,
          1,
          true,
          [&k] { return filled_amounts(k.flag, k.counted_first, k.counted_last, k.step); },
          [&k] {
            return ScheduleTitle{std::string(k.title1), std::string(k.title2), std::string(74, '-'),
                                 std::string(k.title4), ""};
          },
          [&k](ScheduleRun& run) { receivables(k, run); }};
}

// Schedule 22: the ten officer slots (name F(name), address F(name + 1), hours B(hours), title,
// contributions, expense account and compensation D(amounts) to D(amounts + 3)).
struct OfficerSlot {
  std::int16_t name, hours, amounts;
};

// The slots are not evenly spaced: after the fourth the names jump from TVF(177) to TVF(262), so
// the indexes are listed instead of computed.
constexpr OfficerSlot kOfficers[] = {
    {171, 80, 1473},  {173, 81, 1477},  {175, 82, 1481},  {177, 83, 1485},  {262, 171, 1895},
    {264, 172, 1899}, {266, 173, 1903}, {268, 174, 1907}, {270, 175, 1911}, {272, 176, 1915},
};

std::int16_t officer_count() {
  std::int16_t count = 0;
  for (const OfficerSlot& slot : kOfficers)
    if (is_filled(state().TVF(slot.name))) ++count;
  return count;
}

// One to four officers go into fields 3 to 30 of the page, seven fields each.
bool officers_on_page() {
  const std::int16_t count = officer_count();
  // Four officers of seven fields fill 3 to 30 exactly. With no officer or more than four, nothing
  // is written and false is returned.
  if (count < 1 || count > 4) return false;
  StateBlock& s = state();
  int n = 3;
  for (const OfficerSlot& slot : kOfficers) {
    if (!is_filled(s.TVF(slot.name))) continue;
    s.FLDVAL(n) = s.TVF(slot.name).str();
    // The field order differs from the state order: the title comes from the start of the TVD
    // group and follows the name, while the other three amounts come last.
    s.FLDVAL(n + 1) = s.TVD(slot.amounts).str();
    s.FLDVAL(n + 2) = s.TVF(slot.name + 1).str();
    s.FLDVAL(n + 3) = s.TVB(slot.hours).str();
    s.FLDVAL(n + 4) = s.TVD(slot.amounts + 1).str();
    s.FLDVAL(n + 5) = s.TVD(slot.amounts + 2).str();
    s.FLDVAL(n + 6) = s.TVD(slot.amounts + 3).str();
    // The test is on the numeric value, so "0" and "0.00" are treated alike; n + 6 is the field
    // the compensation was just put in.
    if (VAL(s.TVD(slot.amounts + 3)) == 0) ZEROSHOW(static_cast<std::int16_t>(n + 6));
    n += 7;
  }
  return true;
}

void officers(ScheduleRun& run) {
  const StateBlock& s = state();
  for (const OfficerSlot& slot : kOfficers) {
    if (!is_filled(s.TVF(slot.name))) continue;
    run.next_entry();
    // The fixed widths 26 + 11 + 3 + 3 bring the line to 43, short of the contributions column at
    // 50.
    std::string line = PADRIGHT(LTRIM(s.TVF(slot.name)), " ", 26) +
                       PADRIGHT(LTRIM(s.TVD(slot.amounts)), " ", 11) +
                       format_using("###", VAL(s.TVB(slot.hours))) + "   ";
    line = AMTATCOL(AMTATCOL(line, s.TVD(slot.amounts + 1), 50), s.TVD(slot.amounts + 2), 60);
    // The compensation is appended with its picture, so a zero goes through the same path as other
    // amounts.
    STMTLINE(line + format_using("##########,.", VAL(s.TVD(slot.amounts + 3))));
    if (is_filled(s.TVF(slot.name + 1))) STMTLINE(first_chars(s.TVF(slot.name + 1), 25));
    run.entry_done();
  }
}

Schedule officer_schedule() {
  Schedule k{22,
             3,
             1,
             true,
             officer_count,
             [] {
               return ScheduleTitle{
                   "Form 990-PF - Part VIII",
                   "Line 1 - List of Officers, Directors, Trustees & Key Employees", "",
                   "                                      #   Contrib   Expense   Amount of",
                   "   Name and Address         Title    Hrs  to Plan   Account  Compensation"};
             },
             officers};
  // The fields the page would have held the officers in give way to the reference.
  k.started = [] {
    StateBlock& s = state();
    // Clearing comes first because the reference goes into field 3, which is part of the cleared
    // range.
    clear_fields(3, 30);
    s.FLDVAL(3) = s.STMTREF.str();
  };
  // officers_on_page and officers visit the same table and skip by the same name test, so both
  // forms show the same people in the same order.
  k.instead = officers_on_page;
  return k;
}

const std::vector<Schedule>& schedules() {
  static const std::vector<Schedule> kSchedules = [] {
    std::vector<Schedule> all;
    // Binding k by reference matters here: the callbacks keep pointing at the table row, and a
    // copy made by the loop would be gone when they run.
    for (const AmountSchedule& k : kAmountSchedules) all.push_back(amount_schedule(k));
    for (const ReceivableSchedule& k : kReceivables) all.push_back(receivable_schedule(k));
    all.push_back(officer_schedule());
    return all;
  }();
  return kSchedules;
}

}  // namespace

void SUPP990_2(std::int16_t schedule) {
  print_schedule(schedule, schedules());
}

}  // namespace ts
