#!/usr/bin/env bash
# The calculation's list index (the list maintenance writes it whole when a list gets its first
# entry) under kills at every write of a Form 1120 income pass: the index is missing or all of
# its 150 lines, never cut short (a short index reads as empty lists).
source "$(dirname "$0")/lib.sh"
need_strace

fixture() {
  local dir=$1
  rm -rf "$dir"
  mkdir -p "$dir"
  cat >"$dir/STATE.json" <<'JSON'
{"RETTYPE": "C", "CLIENTBASE": "C:\\AB12345C", "TVC": {"1": "010195", "2": "123195"},
 "TVD": {"3": "100000", "15": "8200", "25": "6401"}}
JSON
}
ARGS=(run CVORN1)
whole() { [ "$(grep -c $'\r$' "$1")" = 150 ] && [ "$(wc -l <"$1")" = 150 ] && [ "$(tail -c 2 "$1" | od -An -tx1 | tr -d ' ')" = 0d0a ]; }

fixture "$WORK/reference"
(cd "$WORK/reference" && "$TAXSUITE" "${ARGS[@]}" </dev/null >/dev/null) || fail "reference run"
whole "$WORK/reference/AB12345C.LST" || fail "the reference run wrote no whole list index"

index_missing_or_whole() {
  [ ! -e "$1/AB12345C.LST" ] || whole "$1/AB12345C.LST" || fail "$2: the list index is cut short"
}
kill_at_every_call index_missing_or_whole write pwrite64
[ $checked -ge 4 ] || fail "only $checked writes in a calculation"
echo "checked $checked kills"
