#!/usr/bin/env bash
# Builds taxsuite and runs an example of examples/ (no name: c1120, the Form 1120 calculation):
#   scripts/sample.sh [NAME]
# The example runs in build/sample/NAME, which it leaves as the runs left it; what it shows is
# scripts/run_example.sh's (the runs, the state cells that changed, the files written).
set -euo pipefail
cd "$(dirname "$0")/.."
name=${1:-c1120}
if [ $# -gt 1 ] || [ ! -f "examples/$name/commands" ]; then
  echo "usage: $0 [NAME]   NAME one of: $(cd examples && ls -d */ | tr -d / | tr '\n' ' ')" >&2
  exit 2
fi
scripts/deps.sh
jobs=${TAXSUITE_JOBS:-$(nproc)}
mkdir -p build
log=build/sample-build.log

# The Release build of scripts/test.sh, configured alike; only the binary is built. The log is
# shown when the build fails, without its progress and status lines.
echo "Building taxsuite in build/release (Release) ..."
if ! scripts/configure.sh release >"$log" 2>&1; then
  cat "$log" >&2
  exit 1
fi
if ! cmake --build build/release --target taxsuite -j "$jobs" >>"$log" 2>&1; then
  grep -v -e '^\[[0-9]*/[0-9]*\] ' -e '^-- ' "$log" >&2
  echo "The build failed; the whole log is in $log." >&2
  exit 1
fi

work=build/sample/$name
echo "Example $name, in $work (drive C:):"
echo
scripts/run_example.sh build/release/bin/taxsuite "$name" "$work"
echo
echo "The example is in $PWD/$work as the runs left it (.before/ holds the state file before)."
