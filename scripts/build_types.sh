#!/usr/bin/env bash
# Builds every standard build type with GCC and with Clang, warnings as errors, and runs the
# tests of each build. GCC builds go to build/<type>, Clang builds to build/clang-<type>, the
# type in lower case (build/release is the Release build of scripts/test.sh, reused as it is).
# With TAXSUITE_CLEAN_BUILDS=1 each build folder but build/release is removed once its tests
# pass, so a machine with little disk holds one build at a time.
#   scripts/build_types.sh [gcc] [clang] [TYPE...]   a subset: compilers and types named
set -euo pipefail
cd "$(dirname "$0")/.."
compilers=()
types=()
for arg in "$@"; do
  case $arg in
    gcc | clang) compilers+=("$arg") ;;
    Debug | Release | RelWithDebInfo | MinSizeRel | None) types+=("$arg") ;;
    *) echo "usage: $0 [gcc] [clang] [Debug|Release|RelWithDebInfo|MinSizeRel|None]..." >&2; exit 2 ;;
  esac
done
((${#compilers[@]})) || compilers=(gcc clang)
((${#types[@]})) || types=(Debug Release RelWithDebInfo MinSizeRel None)
scripts/deps.sh --tests $([[ " ${compilers[*]} " == *" clang "* ]] && echo --clang)
jobs=${TAXSUITE_JOBS:-$(nproc)}
for compiler in "${compilers[@]}"; do
  cxx=g++
  prefix=
  if [ "$compiler" = clang ]; then
    cxx=clang++
    prefix=clang-
  fi
  for type in "${types[@]}"; do
    dir=build/$prefix${type,,}
    echo "== $compiler $type ($dir)"
    CXX=$cxx cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" \
      -DTAXSUITE_TESTS=ON -DTAXSUITE_WERROR=ON -DTAXSUITE_SANITIZE=OFF >/dev/null
    cmake --build "$dir" -j "$jobs"
    scripts/check_symbols.sh "$dir"
    ctest --test-dir "$dir" -j "$jobs" --no-tests=error --output-on-failure --timeout 300
    if [ "${TAXSUITE_CLEAN_BUILDS:-0}" = 1 ] && [ "$dir" != build/release ]; then
      rm -rf "$dir"
    fi
  done
done
