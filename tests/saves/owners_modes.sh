#!/usr/bin/env bash
# What a save keeps of the files it replaces: a calculation's client files and its state file
# keep their mode, and (for root) their owner and group; new client files follow the umask, a
# new state file is 0600; the state file's lock takes the state file's rights. A state file with
# a second name (a hard link) is refused before anything runs.
source "$(dirname "$0")/lib.sh"

fixture() {
  local dir=$1
  rm -rf "$dir"
  mkdir -p "$dir"
  cat >"$dir/STATE.json" <<'JSON'
{"RETTYPE": "S", "RETHDR": "ACME", "CLIENTBASE": "C:\\SM00001S", "CALCSTATE": -1,
 "CALCBUSY": 1, "NEXTACT": 170, "SETUP": {"80": "STAMP-94"}, "AMOUNTS": {"1": "12.5"}}
JSON
}
ARGS=(run SVORN)
CLIENT_FILES=(SM00001S SM00001S.SPS SM00001S.CLC)

run_in() {
  local dir=$1
  shift
  (cd "$dir" && "$@" "$TAXSUITE" "${ARGS[@]}" </dev/null >"$dir/run.out" 2>&1) ||
    fail "run in $dir: $(cat "$dir/run.out")"
}

# New files: the umask for client files, 0600 for the state file.
for mask in 022 077; do
  dir="$WORK/new-$mask"
  fixture "$dir"
  (cd "$dir" && umask $mask && "$TAXSUITE" "${ARGS[@]}" </dev/null >"$dir/run.out" 2>&1) ||
    fail "umask $mask run: $(cat "$dir/run.out")"
  (cd "$dir" && umask $mask && "$TAXSUITE" run SVORN --state NEW.json </dev/null >/dev/null 2>&1) ||
    true
  want=$(printf '%o' $((0666 & ~0$mask)))
  for f in "${CLIENT_FILES[@]}"; do
    [ "$(mode_of "$dir/$f")" = "$want" ] || fail "umask $mask: new $f is $(mode_of "$dir/$f")"
  done
  [ "$(mode_of "$dir/NEW.json")" = 600 ] ||
    fail "umask $mask: a new state file is $(mode_of "$dir/NEW.json")"
done

# Replaced files keep their modes; the lock file takes the state file's.
dir="$WORK/kept"
fixture "$dir"
for f in "${CLIENT_FILES[@]}"; do : >"$dir/$f" && chmod 600 "$dir/$f"; done
chmod 640 "$dir/STATE.json"
run_in "$dir"
for f in "${CLIENT_FILES[@]}"; do
  [ "$(mode_of "$dir/$f")" = 600 ] || fail "a private $f became $(mode_of "$dir/$f")"
done
[ "$(mode_of "$dir/STATE.json")" = 640 ] || fail "the state file became $(mode_of "$dir/STATE.json")"
[ "$(mode_of "$dir/STATE.json.lock")" = 640 ] ||
  fail "the lock file is $(mode_of "$dir/STATE.json.lock"), the state file 640"

# Run by root on another user's files: owner and group stay, and the lock file is theirs.
if [ "$(id -u)" = 0 ]; then
  dir="$WORK/owner"
  fixture "$dir"
  for f in "${CLIENT_FILES[@]}"; do : >"$dir/$f"; done
  chown 4242:4343 "$dir/STATE.json" "$dir/SM00001S"
  chmod 660 "$dir/STATE.json"
  run_in "$dir"
  for f in STATE.json STATE.json.lock SM00001S; do
    [ "$(owner_of "$dir/$f")" = 4242:4343 ] || fail "root's run made $f $(owner_of "$dir/$f")"
  done
  [ "$(mode_of "$dir/STATE.json")" = 660 ] || fail "the state file became $(mode_of "$dir/STATE.json")"
  [ "$(mode_of "$dir/STATE.json.lock")" = 660 ] || fail "the lock file is $(mode_of "$dir/STATE.json.lock")"
  # The owner can run on it afterwards.
  if command -v setpriv >/dev/null; then
    chown 4242:4343 "$dir"
    (cd "$dir" && setpriv --reuid 4242 --regid 4343 --clear-groups "$TAXSUITE" "${ARGS[@]}" \
       </dev/null >"$dir/owner.out" 2>&1) || fail "the owner's run: $(cat "$dir/owner.out")"
  fi
fi

# A hard link: two names would take two locks.
dir="$WORK/link"
fixture "$dir"
ln "$dir/STATE.json" "$dir/OTHER.json"
for name in STATE.json OTHER.json; do
  status=0
  (cd "$dir" && "$TAXSUITE" "${ARGS[@]}" --state $name </dev/null >"$dir/out" 2>"$dir/err") ||
    status=$?
  [ $status = 2 ] || fail "a state file with two names ran (status $status)"
  grep -q "hard links" "$dir/err" || fail "no word of the hard link: $(cat "$dir/err")"
done
[ ! -e "$dir/SM00001S" ] || fail "the refused run wrote client files"
echo "modes, owners and links checked"
