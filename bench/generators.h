// The generators of the benchmark's workloads, each writing one workload's folder (drive C:,
// STATE.json, keys.txt) at a size.
#pragma once

#include "bench/bench_files.h"

namespace bench {

// Last year's office of `clients` clients of every return type (lists, assets, K-1 parties,
// notes) for the prior-year transfer ROSTENB into C:\TAX94.
void generate_office(const Workload& w, int clients);

// A full Form 1120 return for the calculation chain CVORN1: at scale 100, 1,000 assets, ten
// lists of 200 entries and 500 copies of the multi-copy form of slot 3 (other scales in
// proportion).
void generate_full_return(const Workload& w, int scale);

// A long run of the Form 1120 diagnostics CVETKA: at scale 100, 500 copies of slot 1 and the
// two lists of sales (53, 54) of 8,000 entries each, some of them failing their rules.
void generate_diagnostics(const Workload& w, int scale);

// Page 1 of a Form 1041 Schedule K-1 (F00MURK1) in a return of `beneficiaries` beneficiaries,
// each with three screen items in the chain of list-table entry 149.
void generate_k1(const Workload& w, int beneficiaries);

// The depreciation schedules "DEPRE" of F00MURK3 over an asset file of `assets` assets of two
// activities.
void generate_depreciation(const Workload& w, int assets);

}  // namespace bench
