#!/usr/bin/env bash
# Builds taxsuite and runs the main job on the sample return in examples/.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build/release -G Ninja -DTAXSUITE_TESTS=OFF >/dev/null
cmake --build build/release -j "$(nproc)"
build/release/bin/taxsuite list
