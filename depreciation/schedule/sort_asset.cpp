// The sorting of a computed asset into the sections of Form 4562 and its reports.
#include <string>

#include "common/dates.h"
#include "common/state_block.h"
#include "depreciation/schedule/schedule.h"
#include "platform/number_text.h"
#include "platform/strings.h"

namespace ts {

namespace {

// Files the number of a computed asset under the sections it belongs to and marks the run when a
// list outgrows the form. place_asset reads the results from run.args, so the asset must have been
// computed just before. One asset may land in several lists, such as 1, 3, 8 and 10.
std::int32_t serial_of(std::string_view date) {
  std::string text(date);
  return DAYSERIAL(text);
}

bool state_reports_off() {
  return UCASE(TRIM(state().SETUP(83).str())) == "Y";
}

// The sections the asset goes to, appended to their lists.
void place_asset(ScheduleRun& run, std::int32_t number, const ASSETREC& r) {
  const AssetDeprArgs& a = run.args;
  auto add = [&](int section) { run.sections[section].push_back(number); };
  const char type = r.type_upper();
  const bool off = state_reports_off();
  // An asset disposed of before DATE1 goes to no section at all, not even the state report.
  if (!BLANKTEST(r.disposed()) && serial_of(r.disposed()) < run.date1) return;
  if (type == 'M') {
    add(a.RECYEAR0 == 1 ? 7 : 11);
    return;
  }
  if (!off) add(10);
  if (type == 'A' || type == 'O') {
    // Exactly 50 percent goes to section 6.
    add(r.business_pct() > 50 ? 5 : 6);
  } else {
    if (a.RECYEAR0 == 1 && type != 'R' && a.SEC179[1] > Amount()) add(1);
    if (!a.DEPR[1].is_zero() && serial_of(r.placed()) >= run.date1) {
      const std::int16_t method = a.METHOD[1];
      const float life = a.LIFE[1];
      if (method >= 1 && method <= 3 &&
          (type == 'R' || life == 27.5F || life == 31.5F || life == 39)) {
        if (life == 31.5F || life == 39) add(3);
        if (life == 27.5F) add(2);
      }
      if (method == 4 && life == 40) add(4);
    }
  }
  // The minimum-tax and pre-1987 preference reports.
  if (off) return;
  const std::string kind = RTRIM(TRIMRIGHT(std::string(1, type)));
  if (INSTR("NUAOR", kind) == 0) return;
  if (!(a.YEARAMT[1] > Amount()) && !(a.YEARAMT[4] > Amount())) return;
  const double year = VAL(r.placed().substr(4, 2));
  // Amounts that round to zero do not count, so 0.40 in both leaves the asset out of 8 and 9.
  const bool any = !round_whole(a.YEARAMT[1]).is_zero() || !round_whole(a.YEARAMT[4]).is_zero();
  // Year 86 goes to 9, and only for type R; 87 goes to 8.
  if (year <= 86 && type == 'R' && any) add(9);
  if (year > 86 && any) add(8);
}

}  // namespace

void sort_asset(ScheduleRun& run, std::int32_t number, const ASSETREC& r) {
  place_asset(run, number, r);
  for (int s = 1; s <= kSections; ++s) {
    // Sections 8 to 10 have capacity 0, so a single asset there sets the mark.
    if (static_cast<int>(run.sections[s].size()) > kSectionCapacity[s]) run.overflow = true;
  }
}

}  // namespace ts
