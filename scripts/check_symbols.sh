#!/usr/bin/env bash
# Fails when two object files of the libraries define the same strong symbol, or when one defines
# a name strongly and another weakly (an inline function or a template of the same name). A
# static link takes the first definition it meets and drops the other without a word, so two
# routines or tables of one name in two folders would quietly serve each other's callers.
# Weak definitions are seen where the compiler keeps them out of line (unoptimised builds).
#   scripts/check_symbols.sh BUILD_DIR
set -euo pipefail
dir=${1:?usage: $0 BUILD_DIR}
# The build checks' own fixture libraries (tests/buildsystem) are not the project's.
mapfile -t archives < <(find "$dir" -name '*.a' -not -path "$dir/tests/buildsystem_work/*" | sort)
((${#archives[@]})) || { echo "no libraries under $dir" >&2; exit 2; }
dups=$(for a in "${archives[@]}"; do nm -A --defined-only "$a"; done 2>/dev/null |
  awk '$(NF-1) ~ /^[TDBR]$/ { sub(/:[0-9a-f]+$/, "", $1); strong[$NF]++; where[$NF] = where[$NF] " " $1 }
       $(NF-1) ~ /^[WV]$/ { sub(/:[0-9a-f]+$/, "", $1); weak[$NF] = weak[$NF] " " $1 " (weak)" }
       END { for (s in strong)
               if (strong[s] > 1 || s in weak) print s ":" where[s] weak[s] }' | sort)
if [ -n "$dups" ]; then
  echo "symbols defined more than once:" >&2
  c++filt <<<"$dups" >&2
  exit 1
fi
