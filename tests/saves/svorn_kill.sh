#!/usr/bin/env bash
# A calculation killed at every rename (renameat) and every fsync of its save (the client files, the state
# file, the stamp last): a rerun of the same command recomputes or finds the computed amounts in
# the state, the return data file is whole and keeps its mode, no stamp vouches for amounts the
# state lacks, the killed save's new files have the mode of the files they replace, and a rerun
# that saves a file removes the leftovers of the killed save of that file.
source "$(dirname "$0")/lib.sh"
need_strace

fixture() {
  local dir=$1
  rm -rf "$dir"
  mkdir -p "$dir"
  cat >"$dir/STATE.json" <<'JSON'
{"RETTYPE": "S", "CLIENTBASE": "C:\\SM00001S", "CALCSTATE": -1, "NEXTACT": 8,
 "SETUP": {"80": "STAMP-94"}, "TAXYEAR": "95", "TVC": {"1": "010195", "2": "123195"},
 "FILECOUNT": 2, "FILETAB": {"2": {"FTLAYOUT": "K1.LAY", "FTDATA": "K1.DAT"}},
 "TVA": {"67": "S"},
 "TVD": {"3": "100000", "24": "40000", "25": "10000", "26": "100000", "28": "5000"},
 "AMOUNTS": {"34": "1001"}}
JSON
  dos_file "$dir/K1.LAY" "18,3" "D,283" "A,62" "X,2"
  dos_file "$dir/K1.DAT" "60             N" "40             N"
  # An earlier save of the return, private: the rerun must not take it for the new one, and
  # the new files of its save are as private as it is.
  dos_file "$dir/SM00001S" "OLD RETURN"
  chmod 600 "$dir/SM00001S"
}
ARGS=(run SVORN --stub SVORN0=SVORN1 --stub SVORN3=SVORN4 --keys '{Esc}')
computed() { grep -q '"14": "3938"' "$1/STATE.json"; }

fixture "$WORK/reference"
(cd "$WORK/reference" && "$TAXSUITE" "${ARGS[@]}" </dev/null >/dev/null) || fail "reference run"
computed "$WORK/reference" || fail "the reference run did not compute the tax"

checked=0
for SYSCALL in renameat fsync; do

  fixture "$WORK/count" && calls=$(count_calls "$WORK/count" "${ARGS[@]}")
  [ "$calls" -ge 4 ] || fail "only $calls ${SYSCALL} calls in a run"
  for ((n = 1; n <= calls; n++)); do
    dir="$WORK/$SYSCALL-$n"
    fixture "$dir"
    run_killed "$dir" "$n" "${ARGS[@]}"
    for f in $(leftovers "$dir" | grep '^\.SM00001S\.[0-9a-f]*$' || true); do
      [ "$(mode_of "$dir/$f")" = 600 ] || fail "$SYSCALL $n: the new file $f is $(mode_of "$dir/$f")"
    done
    state_had_results=no
    computed "$dir" && state_had_results=yes
    if [ -f "$dir/SM00001S.CLC" ] && [ $state_had_results = no ]; then
      fail "$SYSCALL $n: killed with the stamp in place and the state without the amounts"
    fi
    (cd "$dir" && "$TAXSUITE" "${ARGS[@]}" </dev/null >"$dir/rerun.out" 2>&1) ||
      fail "$SYSCALL $n: the rerun failed: $(cat "$dir/rerun.out")"
    computed "$dir" || fail "$SYSCALL $n: the rerun's state lacks the computed amounts"
    cmp -s "$dir/SM00001S" "$WORK/reference/SM00001S" ||
      fail "$SYSCALL $n: the return data file differs from an uninterrupted run's"
    [ "$(mode_of "$dir/SM00001S")" = 600 ] || fail "$SYSCALL $n: the return data file lost its mode"
    if [ -f "$dir/SM00001S.CLC" ]; then
      cmp -s "$dir/SM00001S.CLC" "$WORK/reference/SM00001S.CLC" || fail "$SYSCALL $n: stamp"
    fi
    # Left only by a kill after the state file was written: that rerun saves nothing.
    left=$(leftovers "$dir" | grep -v '^\.SM00001S\.CLC\.' || true)
    [ -z "$left" ] || fail "$SYSCALL $n: leftovers after the rerun: $left"
    if [ $state_had_results = no ] && [ -n "$(leftovers "$dir")" ]; then
      fail "$SYSCALL $n: leftovers after a rerun that saved: $(leftovers "$dir")"
    fi
    checked=$((checked + 1))
  done
done
echo "checked $checked kills"
