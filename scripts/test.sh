#!/usr/bin/env bash
# Builds and runs every test twice: a normal build and an ASan + UBSan build.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
jobs=$(nproc)
for kind in release sanitize; do
  dir=build/$kind
  flag=OFF
  [ "$kind" = sanitize ] && flag=ON
  cmake -S . -B "$dir" -G Ninja -DTAXSUITE_SANITIZE=$flag >/dev/null
  cmake --build "$dir" -j "$jobs"
  ctest --test-dir "$dir" -j "$jobs" --output-on-failure --timeout 300
done
