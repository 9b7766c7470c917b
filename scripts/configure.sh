#!/usr/bin/env bash
# Configures a build of scripts/sample.sh and scripts/test.sh with the options both use, so that
# either script reuses what the other built (GCC, tests on, warnings as errors):
#   scripts/configure.sh release    build/release, Release
#   scripts/configure.sh sanitize   build/sanitize, RelWithDebInfo with ASan and UBSan
# CMake's output goes to standard output.
set -euo pipefail
cd "$(dirname "$0")/.."
case ${1:-} in
  release) type=Release sanitize=OFF ;;
  sanitize) type=RelWithDebInfo sanitize=ON ;;
  *) echo "usage: $0 release|sanitize" >&2; exit 2 ;;
esac
CXX=g++ exec cmake -S . -B "build/$1" -G Ninja -DCMAKE_BUILD_TYPE=$type \
  -DTAXSUITE_SANITIZE=$sanitize -DTAXSUITE_TESTS=ON -DTAXSUITE_WERROR=ON
