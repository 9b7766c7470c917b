#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those that are missing.
#   scripts/deps.sh           cmake, Ninja, GCC and GoogleTest: what every build needs
#   scripts/deps.sh --tests   also tmux, which the terminal test drives, and strace, which kills
#                             runs at chosen system calls (tests/saves)
#   scripts/deps.sh --clang   also Clang with its run-time libraries (libFuzzer, sanitizers)
set -euo pipefail
packages=(cmake ninja-build g++ libgtest-dev libgmock-dev)
for arg in "$@"; do
  case $arg in
    --tests) packages+=(tmux strace) ;;
    --clang) packages+=(clang libclang-rt-dev) ;;
    *) echo "usage: $0 [--tests] [--clang]" >&2; exit 2 ;;
  esac
done
need=()
for pkg in "${packages[@]}"; do
  dpkg -s "$pkg" >/dev/null 2>&1 || need+=("$pkg")
done
if ((${#need[@]})); then
  if [ "$(id -u)" -ne 0 ]; then
    echo "missing packages: ${need[*]} (run as root, or install them: apt-get install ${need[*]})" >&2
    exit 1
  fi
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq "${need[@]}"
fi
