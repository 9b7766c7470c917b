#!/usr/bin/env bash
# Builds and runs every test twice, warnings as errors: the Release build in build/release and an
# ASan + UBSan build (RelWithDebInfo) in build/sanitize, each checked for a symbol that two
# libraries define (scripts/check_symbols.sh). scripts/configure.sh configures both, as it does
# build/release for scripts/sample.sh, so neither script rebuilds what the other built.
# TAXSUITE_JOBS sets the parallel jobs; TAXSUITE_CLEAN_BUILDS=1 removes build/sanitize once its
# tests pass.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh --tests
jobs=${TAXSUITE_JOBS:-$(nproc)}
for kind in release sanitize; do
  dir=build/$kind
  scripts/configure.sh "$kind" >/dev/null
  cmake --build "$dir" -j "$jobs"
  scripts/check_symbols.sh "$dir"
  ctest --test-dir "$dir" -j "$jobs" --no-tests=error --output-on-failure --timeout 300
  if [ "${TAXSUITE_CLEAN_BUILDS:-0}" = 1 ] && [ "$kind" = sanitize ]; then
    rm -rf "$dir"
  fi
done
