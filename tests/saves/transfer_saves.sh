#!/usr/bin/env bash
# The prior-year transfer's whole-file rewrites (the new return data file, the list index) under
# kills at every write of a run: each file is missing or whole, never cut short. And two
# transfers on one data folder: the second waits for the first's lock, says that another
# transfer is running and changes nothing, and the first ends as if it had run alone.
source "$(dirname "$0")/lib.sh"
need_strace

fixture() {
  local dir=$1
  rm -rf "$dir"
  mkdir -p "$dir/TAX94"
  cat >"$dir/STATE.json" <<'JSON'
{"SYSFLAG": -1, "TAXYEAR": "94", "FRAMEATTR": 31, "REVATTR": 112, "NEXTACT": 7,
 "DATAPATH": "C:\\", "WORKPATH": "C:\\TAX94", "DESTDIR": "C:\\TAX94", "RUNDATE": "01-15-1995",
 "RETHDR": "QRX RETURN 1994", "SETUP": {"4": "LPT2"}}
JSON
  dos_file "$dir/C00datfl.dat" "FILE TABLE" "1,2,3,4,5,6" 0 0 0
  dos_file "$dir/C00FRMSL.dat" "FORM LIST" 5 x
  dos_file "$dir/C00inp.dat" "INPUT DEFINITION" 2 3 0 counts 0 py1 0 py2 0 bounds 0 arrays \
    "3,5,5,5,5,5,5,5"
  dos_file "$dir/QRXPYC94.DAT" 2 "3,C,1,0,0,1" "3,C,2,0,0,1"
  dos_file "$dir/QRX93/9300009C.QRX" "DATE CORP" "DATE CORPORATION" 123193
}
KEYS='{Enter}{Enter}{F10}{Enter}{Esc}{Enter}{F10}{Wait 10}n{Esc}{Esc}'
ARGS=(run ROSTENB --keys "$KEYS")
REWRITTEN=(TAX94/4000009C TAX94/4000009C.LST)

fixture "$WORK/reference"
(cd "$WORK/reference" && "$TAXSUITE" "${ARGS[@]}" </dev/null >"$WORK/reference.out") ||
  fail "reference run"
for f in "${REWRITTEN[@]}"; do [ -s "$WORK/reference/$f" ] || fail "the reference run made no $f"; done

# Kills at every write.
rewritten_missing_or_whole() {
  local f
  for f in "${REWRITTEN[@]}"; do
    [ ! -e "$1/$f" ] || cmp -s "$1/$f" "$WORK/reference/$f" || fail "$2: $f is neither missing nor whole"
  done
}
kill_at_every_call rewritten_missing_or_whole write pwrite64
# Output is buffered: a transfer of one client makes a handful of writes.
[ $checked -ge 5 ] || fail "only $checked writes in a transfer"

# Two transfers at once: the first is held up for six seconds once it has taken its lock (the
# run's third flock: the state file's, the directory file's new file, the transfer's) while the
# second starts on its own state file.
dir="$WORK/two"
fixture "$dir"
cp "$dir/STATE.json" "$dir/SECOND.json"
(cd "$dir" && strace -f -qq -o /dev/null -e trace=flock -e inject=flock:delay_exit=6000000:when=3 \
   "$TAXSUITE" "${ARGS[@]}" </dev/null >"$dir/first.out" 2>&1) &
first=$!
held=no
for ((i = 0; i < 100; i++)); do
  if [ -e "$dir/.client.id.lock" ] && ! flock -n "$dir/.client.id.lock" true; then
    held=yes
    break
  fi
  sleep 0.03
done
[ $held = yes ] || fail "the first transfer never held its lock"
(cd "$dir" && "$TAXSUITE" run ROSTENB --state SECOND.json --screens second.screens \
   --keys "$KEYS" </dev/null >"$dir/second.out" 2>&1) ||
  fail "the second transfer: $(cat "$dir/second.out")"
grep -q "Another transfer is running" "$dir"/second.screens/* ||
  fail "the second transfer did not say that another transfer is running"
[ ! -e "$dir/TAX94/4000009C" ] || fail "the second transfer carried the client"
wait $first || fail "the first transfer: $(cat "$dir/first.out")"
cmp -s "$dir/first.out" "$WORK/reference.out" || fail "the first transfer: $(cat "$dir/first.out")"
for f in "${REWRITTEN[@]}"; do
  cmp -s "$dir/$f" "$WORK/reference/$f" || fail "the first transfer's $f differs"
done
echo "checked $checked kills and two transfers at once"
