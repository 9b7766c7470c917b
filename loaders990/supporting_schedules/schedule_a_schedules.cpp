// Schedules 9 to 12 of 990SUPP1: the Schedule A Part IV support schedules over the four years
// before the tax year.
#include <array>
#include <string>
#include <vector>

#include "common/name_format.h"
#include "common/state_block.h"
#include "common/text_format.h"
#include "loaders990/first_loader/first_loader.h"
#include "loaders990/supporting_schedules/supporting_schedules.h"
#include "platform/picture.h"
#include "platform/strings.h"
#include "printctl/page_fields/page_fields.h"
#include "statements/field_formats/field_formats.h"
#include "statements/statement_channels/statement_channels.h"

namespace ts {

namespace {

constexpr std::string_view kScheduleA = "Form 990 - Schedule A - Supplementary Information";

// "Description" and the four prior years "19yy", each right-aligned in its width.
std::string year_heading() {
  std::string line = PADLEFT("Description", " ", 20);
  for (int k = 1; k <= 4; ++k)
    line +=
        PADLEFT(concat({"19", prior_year(k)}), " ", static_cast<std::int16_t>(k == 1 ? 20 : 11));
  return line;
}

// Schedules 9 to 11: 15 rows of a description TVG(description + r) and the amounts of years 1 to
// 4 in TVD(first + 4r) to TVD(first + 4r + 3).
struct FourYearSchedule {
  std::int16_t number;
  std::int16_t flag;
  std::int16_t first;
  std::int16_t description;
  std::string_view title2;
  std::string_view title3;  // empty: the year heading is title line 4
};

constexpr FourYearSchedule kFourYears[] = {
    {9, 69, 1804, 174, "Part IV - Line 22 - Other Income", ""},
    {10, 71, 501, 53, "Part IV - Line 27a",
     "Sum Amounts for Each Year for Each Disqualified Person"},
    {11, 72, 561, 68, "Part IV - Line 27b",
     "Amounts Included in Ln. 17 for Each Person Not Disqualified"},
};

void four_year_rows(const FourYearSchedule& k, ScheduleRun& run) {
  const StateBlock& s = state();
  std::array<Amount, 4> totals{};
  for (int r = 0; r < 15; ++r) {
    const std::string_view description = s.TVG(k.description + r);
    if (!is_filled(description)) continue;
    run.next_entry();
    std::string line = first_chars(description, 30) + std::string(4, ' ');
    for (int year = 0; year < 4; ++year) {
      const std::string_view amount = s.TVD(k.first + 4 * r + year);
      line = AMTATCOL(line, amount, static_cast<std::int16_t>(41 + 11 * year));
      totals[static_cast<std::size_t>(year)] += amount_of(amount);
    }
    STMTLINE(line);
  }
  static constexpr int kGaps[] = {0, 3, 3, 3};
  run.totals({33, "######,.", kGaps}, totals);
}

Schedule four_year_schedule(const FourYearSchedule& k) {
  return {
      k.number,
      5,
      4,
      false,
      [&k] { return filled_amounts(k.flag, k.first, static_cast<std::int16_t>(k.first + 59), 1); },
      [&k] {
        if (k.title3.empty())
          return ScheduleTitle{std::string(kScheduleA), std::string(k.title2), "", year_heading(),
                               ""};
        return ScheduleTitle{std::string(kScheduleA), std::string(k.title2), std::string(k.title3),
                             "", year_heading()};
      },
      [&k](ScheduleRun& run) { four_year_rows(k, run); }};
}

// Schedule 12: the 16 grant slots, four per prior year, the oldest year first; slot s holds the
// amount TVD(621 + s), the date TVC(52 + s), the grantor TVE(42 + s) and the description
// TVG(199 + s). Only a year's first printed slot shows the year; a blank line follows each year
// unless the last grant is printed.
void unusual_grants(ScheduleRun& run) {
  const StateBlock& s = state();
  for (int k = 4; k >= 1; --k) {
    std::string label = prior_year(k);
    for (int q = 1; q <= 4; ++q) {
      const int slot = (4 - k) * 4 + q - 1;
      const std::string_view amount = s.TVD(621 + slot);
      if (!is_filled(amount)) continue;
      run.next_entry();
      std::string line = PADRIGHT(label, " ", 4) + "  " + format_using("#.", q) + " ";
      line += first_chars(s.TVE(42 + slot), 18) + "  ";
      line += PADRIGHT(RTRIM(INDASH(s.TVC(52 + slot), "D")), " ", 8) + " ";
      line +=
          format_using("######,.", amount_of(amount)) + "  " + first_chars(s.TVG(199 + slot), 26);
      STMTLINE(line);
      label.clear();
    }
    run.entry_done();
  }
}

}  // namespace

std::span<const Schedule> schedule_a_schedules() {
  static const std::vector<Schedule> kSchedules = [] {
    std::vector<Schedule> all;
    for (const FourYearSchedule& k : kFourYears) all.push_back(four_year_schedule(k));
    Schedule grants{
        12,
        2,
        1,
        true,
        [] { return filled_amounts(73, 621, 636, 1); },
        [] {
          return ScheduleTitle{
              std::string(kScheduleA), "Part IV - Line 28",
              concat({"Organizations That Received Unusual Grants During 19", prior_year(4),
                      " Through 19", prior_year(1)}),
              "", line_of({{"Name", 16}, {"Date", 32}, {"Amount", 40}, {"Description", 57}})};
        },
        unusual_grants};
    grants.closing_blank = false;
    all.push_back(grants);
    return all;
  }();
  return kSchedules;
}

}  // namespace ts
