#!/usr/bin/env bash
# The prior-year transfer's whole-file rewrites (the new return data files, the list indexes of
# three clients, made durable together) under kills at every write, sync and rename of a run:
# each file is missing or whole, never cut short, and a second run on what the kill left ends
# as a run that was never killed. And two transfers on one data folder: the second waits for the
# first's lock, says that another transfer is running and changes nothing, and the first ends as
# if it had run alone.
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
  dos_file "$dir/QRX93/9300010C.QRX" "TEN CORP" "TEN CORPORATION" 063094
  dos_file "$dir/QRX93/9300011C.QRX" "ELEVEN CORP" "ELEVEN CORPORATION" 093093
  # An older transfer of the second client, replaced by this one.
  dos_file "$dir/TAX94/4000010C" "OLD RETURN"
}
IDS=(4000009C 4000010C 4000011C)
REWRITTEN=()
for id in "${IDS[@]}"; do REWRITTEN+=("TAX94/$id" "TAX94/$id.LST"); done
# The keys of a transfer of the three clients in the folder $1: C at the clash prompt of each
# client whose return data file is there (the older transfer is replaced); none without $1.
keys_for() {
  local id replace=""
  for id in "${IDS[@]}"; do [ -z "${1-}" ] || [ ! -e "$1/TAX94/$id" ] || replace+=C; done
  echo "{Enter}{Enter}{Enter}{Enter}{F10}{Enter}{Esc}{Enter}$replace{F10}{Wait 10}n{Esc}{Esc}"
}
fixture "$WORK/keys"
KEYS=$(keys_for "$WORK/keys")
ARGS=(run ROSTENB --keys "$KEYS")

fixture "$WORK/reference"
(cd "$WORK/reference" && "$TAXSUITE" "${ARGS[@]}" </dev/null >"$WORK/reference.out") ||
  fail "reference run"
for f in "${REWRITTEN[@]}"; do [ -s "$WORK/reference/$f" ] || fail "the reference run made no $f"; done

# The clients' saves are forced together, not with two disk flushes each.
SYSCALL=fsync
fixture "$WORK/count"
fsyncs=$(count_calls "$WORK/count" "${ARGS[@]}")
((fsyncs < ${#REWRITTEN[@]})) || fail "$fsyncs fsync calls for ${#REWRITTEN[@]} saved files"

# Kills at every write, sync and rename: the files in place are the first ones saved, whole,
# and the others missing (or the older transfer); then the run again on what the kill left.
printf 'OLD RETURN\r\n' >"$WORK/old_return"
rewritten_missing_or_whole() {
  local f in_place=yes
  for f in "${REWRITTEN[@]}"; do
    if [ $in_place = yes ] && cmp -s "$1/$f" "$WORK/reference/$f"; then continue; fi
    in_place=no
    [ ! -e "$1/$f" ] || { [ "$f" = TAX94/4000010C ] && cmp -s "$1/$f" "$WORK/old_return"; } ||
      fail "$2: $f is not missing, old or whole after the files before it: $(ls -a "$1/TAX94")"
  done
  (cd "$1" && "$TAXSUITE" run ROSTENB --keys "$(keys_for "$1")" </dev/null >"$1.out" 2>&1) ||
    fail "$2: the run after: $(cat "$1.out")"
  cmp -s "$1.out" "$WORK/reference.out" || fail "$2: the run after: $(cat "$1.out")"
  for f in "${REWRITTEN[@]}"; do
    cmp -s "$1/$f" "$WORK/reference/$f" || fail "$2: the run after left $f unlike the reference"
  done
  [ -z "$(leftovers "$1/TAX94")" ] || fail "$2: the run after left $(leftovers "$1/TAX94")"
}
kill_at_every_call rewritten_missing_or_whole write pwrite64 syncfs fsync rename renameat renameat2
# Output is buffered: a transfer of three clients makes a few dozen calls.
[ $checked -ge 20 ] || fail "only $checked calls in a transfer"

# SIGTERM at the same calls ends the run as Ctrl-C does, with the same guarantees, and what was
# saved before the stop is in place: the return data file of each client that went on to make
# its overflow file, and all of them for a stop while they are forced together.
SIGNAL=TERM
stopped_in_order() {
  local id
  [[ $2 != "syncfs 1" ]] || grep -q "interrupted by SIGTERM" "$1.killed.out" ||
    fail "$2: $(cat "$1.killed.out")"
  for id in "${IDS[@]}"; do
    [ ! -e "$1/TAX94/$id.OVF" ] && [[ $2 != "syncfs 1" ]] ||
      cmp -s "$1/TAX94/$id" "$WORK/reference/TAX94/$id" || fail "$2: $id is not in place"
  done
  rewritten_missing_or_whole "$@"
}
kill_at_every_call stopped_in_order write syncfs renameat
SIGNAL=KILL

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
# The second never reaches the clash prompt.
(cd "$dir" && "$TAXSUITE" run ROSTENB --state SECOND.json --screens second.screens \
   --keys "$(keys_for)" </dev/null >"$dir/second.out" 2>&1) ||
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
