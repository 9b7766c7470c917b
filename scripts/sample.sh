#!/usr/bin/env bash
# Builds taxsuite and runs the main job on the sample return in examples/: the Form 1120
# calculation chain on examples/c1120, then the table of the cells it changed, each with what it
# is. The computed return stays in build/sample/c1120 (state file before and after, list files).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
jobs=${TAXSUITE_JOBS:-$(nproc)}
mkdir -p build
log=build/sample-build.log

# The Release build that scripts/test.sh also uses; only the binary is built. The log is shown
# when the build fails, without its progress and status lines.
echo "Building taxsuite in build/release (Release) ..."
if ! CXX=g++ cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release >"$log" 2>&1; then
  cat "$log" >&2
  exit 1
fi
if ! cmake --build build/release --target taxsuite -j "$jobs" >>"$log" 2>&1; then
  grep -v -e '^\[[0-9]*/[0-9]*\] ' -e '^-- ' "$log" >&2
  echo "The build failed; the whole log is in $log." >&2
  exit 1
fi

taxsuite="$PWD/build/release/bin/taxsuite"
work=build/sample/c1120
rm -rf "$work"
mkdir -p "$work"
cp examples/c1120/STATE.json "$work/STATE.json"
cp examples/c1120/STATE.json "$work/before.json"
echo
echo "taxsuite run CVORN1 --state STATE.json   (in $work)"
(cd "$work" && "$taxsuite" run CVORN1 --state STATE.json)
echo
scripts/state_changes.sh --labels examples/c1120/cells.txt "$work/before.json" "$work/STATE.json"
echo
echo "The computed return is in $PWD/$work (STATE.json after the run, before.json as it was):"
ls "$work" | sed 's/^/  /'
