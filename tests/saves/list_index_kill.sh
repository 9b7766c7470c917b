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

checked=0
for SYSCALL in write pwrite64; do
  fixture "$WORK/count"
  calls=$(count_calls "$WORK/count" "${ARGS[@]}")
  for ((n = 1; n <= calls; n++)); do
    dir="$WORK/$SYSCALL-$n"
    fixture "$dir"
    run_killed "$dir" "$n" "${ARGS[@]}"
    [ ! -e "$dir/AB12345C.LST" ] || whole "$dir/AB12345C.LST" ||
      fail "$SYSCALL $n: the list index is cut short"
    checked=$((checked + 1))
  done
done
[ $checked -ge 4 ] || fail "only $checked writes in a calculation"
echo "checked $checked kills"
