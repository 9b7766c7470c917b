#!/usr/bin/env bash
# Fails when two object files of the libraries define the same strong symbol. A static link
# takes the first definition it meets and drops the other without a word, so two routines or
# tables of one name in two folders would quietly serve each other's callers.
#   scripts/check_symbols.sh BUILD_DIR
set -euo pipefail
dir=${1:?usage: $0 BUILD_DIR}
mapfile -t archives < <(find "$dir" -name '*.a' | sort)
((${#archives[@]})) || { echo "no libraries under $dir" >&2; exit 2; }
dups=$(for a in "${archives[@]}"; do nm -A --defined-only "$a"; done 2>/dev/null |
  awk '$(NF-1) ~ /^[TDBR]$/ { sub(/:[0-9a-f]+$/, "", $1); n[$NF]++; where[$NF] = where[$NF] " " $1 }
       END { for (s in n) if (n[s] > 1) print s ":" where[s] }' | sort)
if [ -n "$dups" ]; then
  echo "symbols defined more than once:" >&2
  c++filt <<<"$dups" >&2
  exit 1
fi
