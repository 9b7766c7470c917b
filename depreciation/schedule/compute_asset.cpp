// The run's call of ASSETDEPR for one asset record.
#include "depreciation/schedule/schedule.h"

namespace ts {

void asset_args(ScheduleRun& run, const ASSETREC& r) {
  AssetDeprArgs& a = run.args;
  // Books 1, 2 and 5 carry the regular set, 3 the state set, 4 the minimum-tax set: each set is
  // read from the record once.
  const auto read_set = [&](int b, AssetSet s) {
    a.COST[b] = r.cost(s);
    a.METHOD[b] = r.method(s);
    a.CONV[b] = r.convention(s);
    a.LIFE[b] = r.period(s);
    a.PRIOR[b] = r.prior(s);
    a.SEC179[b] = r.sec179(s);
    a.YEARAMT[b] = r.year_amount(s);
  };
  read_set(1, AssetSet::regular);
  read_set(3, AssetSet::state);
  read_set(4, AssetSet::amt);
  for (const int b : {2, 5}) {
    a.COST[b] = a.COST[1];
    a.METHOD[b] = a.METHOD[1];
    a.CONV[b] = a.CONV[1];
    a.LIFE[b] = a.LIFE[1];
    a.PRIOR[b] = a.PRIOR[1];
    a.SEC179[b] = a.SEC179[1];
    a.YEARAMT[b] = a.YEARAMT[1];
  }
  for (int b = 1; b <= kBooks; ++b) {
    a.DEPR[b] = Amount();
    a.BASIS[b] = Amount();
  }
  a.SVCDATE = r.placed();
  a.FIRSTRULE = std::string("1");
  a.SYDSUM = 0;
  a.RATE = 0;
  a.SLRATE = 0;
  a.ITCCODE = r.credit_code();
  a.ITCAMT = r.credit();
  a.ITC = Amount();
  a.ACRSSTART = "010180";
  a.ASSETTYPE = r.type_upper();
  a.FIRSTFRAC = 1;
  a.BUSPCT = r.business_pct();
  a.SALVAGE = r.salvage();
  a.DISPDATE = r.disposed();
  a.YEARFRAC = run.fraction;
  a.DISPYEARS = 0;
  a.DISPFRAC = 1;
  a.RATETBL = &run.table;
}

void compute_asset(ScheduleRun& run, const ASSETREC& record) {
  asset_args(run, record);
  AssetDeprArgs& a = run.args;
  ASSETDEPR(a);
  if (a.RECYEAR0 == 0) a.RECYEAR0 = a.RECYEAR;
}

}  // namespace ts
