// The reports of the schedule run: the Form 4562 asset listing, the overflow sections and the
// minimum-tax, preference and state reports. They come with the Form 4562 listing; until then
// they write nothing.
#include "depreciation/schedule/schedule.h"

namespace ts {

void print_asset_listing(ScheduleRun& /*run*/) {}

void print_overflow_section(ScheduleRun& /*run*/, int /*section*/) {}

void print_report_section(ScheduleRun& /*run*/, int /*section*/) {}

}  // namespace ts
