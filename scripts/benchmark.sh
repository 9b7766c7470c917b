#!/usr/bin/env bash
# The benchmark of an office's workloads: each program run on generated inputs (bench/) beside a
# baseline run side by side, the median of several runs of each, the ratio of the two, and the
# growth of the program's time from one size to the next.
#
#   scripts/benchmark.sh [--quick] [--runs N] [--build DIR] [--work DIR] [WORKLOAD...]
#
# WORKLOAD: office (ROSTENB, clients of every return type; baseline cp -r of last year's folder
# and sync), full-return (the CVORN1 chain; baseline a bare start on the same state),
# diagnostics (CVETKA; baseline cat of its inputs), k1 (F00MURK1 page 1; baseline a bare
# start), depre (F00MURK3 "DEPRE"; baseline cp of its output). All of them when none is named.
# --quick runs each workload once at its smallest size only (what CI does, to keep the benchmark
# working; it checks each run's outcome but no time). --build DIR uses the binaries of that build
# folder as they stand; without it the Release build in build/release is configured when needed
# and built. --work DIR holds the generated folders (default build/bench; emptied first).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
quick=0 runs=3 build="" work="$root/build/bench"
workloads=()
while (($#)); do
  case $1 in
    --quick) quick=1 runs=1 ;;
    --runs) runs=$2; shift ;;
    --build) build=$2; shift ;;
    --work) work=$2; shift ;;
    office | full-return | diagnostics | k1 | depre) workloads+=("$1") ;;
    *) echo "usage: $0 [--quick] [--runs N] [--build DIR] [--work DIR] [WORKLOAD...]" >&2; exit 2 ;;
  esac
  shift
done
((${#workloads[@]})) || workloads=(office full-return diagnostics k1 depre)
[[ $runs =~ ^[1-9][0-9]*$ ]] || { echo "--runs takes a positive number" >&2; exit 2; }

if [ -z "$build" ]; then
  build=$root/build/release
  if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTAXSUITE_TESTS=ON \
      -DTAXSUITE_WERROR=ON >/dev/null
  fi
  cmake --build "$build" -j "${TAXSUITE_JOBS:-4}" --target taxsuite bench_generate >/dev/null
  type=$(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$build/CMakeCache.txt")
  [ "$type" = Release ] || echo "note: $build is a $type build, not Release" >&2
fi
build=$(cd "$build" && pwd)
taxsuite=$build/bin/taxsuite
generate=$build/bin/bench_generate
for bin in "$taxsuite" "$generate"; do
  [ -x "$bin" ] || { echo "missing $bin (build the targets taxsuite and bench_generate)" >&2; exit 1; }
done

rm -rf "$work"
mkdir -p "$work"

# The sizes of each workload, smallest first.
sizes() {
  if ((quick)); then
    case $1 in office) echo 12 ;; full-return | diagnostics) echo 5 ;; k1) echo 20 ;; depre) echo 100 ;; esac
    return
  fi
  case $1 in
    office) echo 100 300 1000 ;;
    full-return | diagnostics) echo 25 50 100 ;;
    k1) echo 200 2000 ;;
    depre) echo 1000 4000 ;;
  esac
}
# What the size counts.
unit() {
  case $1 in
    office) echo clients ;; full-return | diagnostics) echo "% of full" ;;
    k1) echo beneficiaries ;; depre) echo assets ;;
  esac
}

now() { echo "${EPOCHREALTIME/,/.}"; }

# Seconds taken by the command, which runs in the folder $1.
timed() {
  local dir=$1 start end
  shift
  start=$(now)
  (cd "$dir" && "$@")
  end=$(now)
  awk -v a="$start" -v b="$end" 'BEGIN { printf "%.4f\n", b - a }'
}

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# The program run of a workload in its folder; fails unless the run ends as it should.
program() {
  local workload=$1 dir=$2 out expected
  case $workload in
    office) out=$("$taxsuite" run ROSTENB --state STATE.json --drive C=c --keys-file keys.txt) expected="next MAIN" ;;
    full-return) out=$("$taxsuite" run CVORN1 --state STATE.json --drive C=c) expected="next CVORN" ;;
    diagnostics) out=$("$taxsuite" run CVETKA --state STATE.json --drive C=c --keys-file keys.txt) expected="next Pelkant" ;;
    k1) out=$("$taxsuite" run F00MURK1 --state STATE.json --drive C=c) expected="next Dravolin.exe" ;;
    depre) out=$("$taxsuite" run F00MURK3 --state STATE.json --drive C=c) expected="next Dravolin.exe" ;;
  esac
  if [ "${out##*$'\n'}" != "$expected" ]; then
    echo "$workload in $dir ended with: ${out##*$'\n'} (expected $expected)" >&2
    return 1
  fi
}

# The baseline of a workload, on a fresh copy of the same folder (or, for depre, the folder the
# program run left).
baseline() {
  local workload=$1
  case $workload in
    office) cp -r c/QRX93 copy && sync ;;
    full-return | k1) "$taxsuite" run MAIN --present MAIN --state STATE.json >/dev/null ;;
    diagnostics) find c -type f -exec cat {} + >/dev/null ;;
    depre) cp c/DEPR.PRT copy ;;
  esac
}

# What a finished run must have written besides its last line.
check_outputs() {
  local workload=$1 size=$2 dir=$3 n
  case $workload in
    office)
      n=$(find "$dir/c/TAX94" -name '4[0-9][0-9][0-9][0-9][0-9][0-9][A-Z]' | wc -l)
      [ "$n" -eq "$size" ] || { echo "office: $n of $size clients transferred" >&2; return 1; } ;;
    diagnostics) [ -s "$dir/c/AB00001C.DIA" ] || { echo "diagnostics: no report" >&2; return 1; } ;;
    k1) [ -s "$dir/c/K1.PRT" ] || { echo "k1: no K-1 package printed" >&2; return 1; } ;;
    depre) [ -s "$dir/c/DEPR.PRT" ] || { echo "depre: no schedules printed" >&2; return 1; } ;;
  esac
}

printf '%-12s %-18s %10s %11s %8s  %s\n' workload size time_s baseline_s ratio "growth (time for size)"
for workload in "${workloads[@]}"; do
  previous_time="" previous_size=""
  for size in $(sizes "$workload"); do
    template=$work/$workload-$size
    "$generate" "$workload" "$size" "$template"
    times=() bases=()
    for ((r = 1; r <= runs; r++)); do
      rm -rf "$work/run" "$work/base"
      cp -r "$template" "$work/run"
      cp -r "$template" "$work/base"
      sync
      times+=("$(timed "$work/run" program "$workload" "$work/run")")
      check_outputs "$workload" "$size" "$work/run"
      if [ "$workload" = depre ]; then
        bases+=("$(timed "$work/run" baseline "$workload")")
      else
        bases+=("$(timed "$work/base" baseline "$workload")")
      fi
    done
    t=$(printf '%s\n' "${times[@]}" | median)
    b=$(printf '%s\n' "${bases[@]}" | median)
    ratio=$(awk -v t="$t" -v b="$b" 'BEGIN { if (b > 0) printf "%.1fx", t / b; else print "-" }')
    growth=-
    if [ -n "$previous_time" ]; then
      growth=$(awk -v t="$t" -v p="$previous_time" -v s="$size" -v q="$previous_size" \
        'BEGIN { if (p > 0) printf "%.2fx for %.1fx", t / p, s / q; else print "-" }')
    fi
    printf '%-12s %-18s %10.4f %11.4f %8s  %s\n' "$workload" "$size $(unit "$workload")" "$t" "$b" "$ratio" "$growth"
    previous_time=$t previous_size=$size
    rm -rf "$template" "$work/run" "$work/base"
  done
done
rm -rf "$work"
