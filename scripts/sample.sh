#!/usr/bin/env bash
# Builds taxsuite and runs the main job on the sample return in examples/: the Form 1120
# calculation chain on examples/c1120, then the table of the cells it changed.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build/release -G Ninja -DTAXSUITE_TESTS=OFF >/dev/null
cmake --build build/release -j "$(nproc)"

taxsuite="$PWD/build/release/bin/taxsuite"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -R examples/c1120/. "$work"
cp "$work/STATE.json" "$work/before.json"
(cd "$work" && "$taxsuite" run CVORN1 --state STATE.json)
echo
scripts/state_changes.sh "$work/before.json" "$work/STATE.json"
