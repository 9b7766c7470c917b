// DEPRSCHED: the depreciation schedule run over the asset file.
#include <string>

#include "common/dates.h"
#include "common/message_line.h"
#include "common/state_block.h"
#include "depreciation/schedule/report_line.h"
#include "depreciation/schedule/schedule.h"
#include "platform/dos.h"
#include "platform/file_services.h"
#include "platform/integers.h"
#include "platform/number_text.h"
#include "platform/strings.h"
#include "statements/statement_channels/statement_channels.h"

namespace ts {

// Runs the schedules for one activity code over the asset file. start_run sets the starting
// values, then one pass computes each matching record and files its number under the form
// sections, and the reports are printed from those lists. All steps share one ScheduleRun, whose
// args hold only the latest asset, so compute_asset has to come right before sort_asset.
void start_run(ScheduleRun& run, std::string_view code, std::string_view title) {
  StateBlock& s = state();
  run.table = DEPRTBL();
  run.code = std::string(code);
  run.frame.title = TRIM(title);
  std::string date1 = s.DATE1.str();
  run.date1 = DAYSERIAL(date1);
  int months = 12 - CLNG(VAL(s.DATE3.str().substr(0, 2))) + CLNG(VAL(s.DATE2.str().substr(0, 2)));
  if (months > 12) months -= 12;
  run.fraction = static_cast<float>(months) / 12.0F;
  AssetDeprArgs& a = run.args;
  a.NEXTYEAR = 0;
  a.YRSTART = s.DATE3.str();
  a.YRSTART2 = s.DATE3.str();
  a.YREND = s.DATE2.str();
  a.NYEARS = 1;
  a.CALLCOUNT = 1;
  a.RECYEAR0 = 0;
}

ScheduleRun run_schedule(std::string_view code, std::string_view title) {
  ScheduleRun run;
  start_run(run, code, title);
  StateBlock& s = state();
  s.CHANNEL = 2;
  STMTOPEN();
  // Without an asset file the run ends here with empty lists, and channel 2 stays open.
  if (!file_exists(s.ASSETFILE)) return run;
  Dos& d = dos();
  d.open(s.ASSETFILE, FileMode::random, kAssetFile, kAssetRecordLength);
  run.count = asset_count();
  const bool progress = run.count > kQuietRecords;
  for (std::int32_t i = 1; i <= run.count; ++i) {
    ASSETREC r;
    ASSETGET(to_int16(i), r);
    if (progress) show_progress(" Processing Asset " + STR(i) + " ");
    if (r.activity() != run.code) continue;
    compute_asset(run, r);
    sort_asset(run, i, r);
  }
  if (progress) {
    FIXLINE();
    FLASHMSG(" Producing Report ");
  }
  // print_overflow_section reads its records again by number, so the file is closed only after the
  // reports.
  print_asset_listing(run);
  if (run.overflow) {
    DEPRHEAD();
    run.frame.lines = 5;
    // Section 11 follows 7 because both hold amortization, ahead of reports 8 to 10.
    for (const int section : {1, 2, 3, 4, 5, 6, 7, 11}) print_overflow_section(run, section);
    for (const int section : {8, 9, 10}) print_report_section(run, section);
  }
  FIXLINE();
  FLASHMSG(" Generating Schedules ");
  d.close(kAssetFile);
  return run;
}

void DEPRSCHED(const std::string& code, const std::string& title) {
  (void)run_schedule(code, title);
}

}  // namespace ts
