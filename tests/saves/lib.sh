# Helpers of the save tests: whole runs of the shipped binary on small fixtures, killed at
# chosen system calls with strace's fault injection.
set -euo pipefail

TAXSUITE=$1
WORK=$2
# LeakSanitizer cannot run under ptrace: a sanitizer build traced by strace would end on its
# fatal error instead of the run's own end.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
rm -rf "$WORK"
mkdir -p "$WORK"

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

need_strace() {
  command -v strace >/dev/null || { echo "strace is missing (scripts/deps.sh --tests)"; exit 77; }
}

# Writes a DOS text file: each argument one line ending in CR LF.
dos_file() {
  local file=$1
  shift
  mkdir -p "$(dirname "$file")"
  : >"$file"
  local line
  for line in "$@"; do printf '%s\r\n' "$line" >>"$file"; done
}

# How often the run in folder $1 with arguments $2... makes the system call $SYSCALL.
count_calls() {
  local dir=$1
  shift
  (cd "$dir" && strace -f -qq -e trace="$SYSCALL" -o "$WORK/count.trace" "$TAXSUITE" "$@" \
     </dev/null >/dev/null 2>&1) || true
  grep -c "$SYSCALL(" "$WORK/count.trace" || true
}

# Runs in folder $1, sent the signal $SIGNAL (default KILL) when it makes system call $SYSCALL
# for the $2-th time.
run_killed() {
  local dir=$1 when=$2
  shift 2
  { (cd "$dir" && strace -f -qq -o /dev/null -e trace="$SYSCALL" \
      -e inject="$SYSCALL":signal="${SIGNAL:-KILL}":when="$when" "$TAXSUITE" "$@" </dev/null \
      >"$dir.killed.out" 2>&1) || true; } 2>/dev/null
}

# Runs the fixture (the caller's `fixture DIR`) with "${ARGS[@]}", killed at each call of each
# system call named, then `CHECK DIR` on the folder the kill left; `checked` counts the kills.
kill_at_every_call() {
  local check=$1 n dir
  shift
  checked=0
  for SYSCALL in "$@"; do
    fixture "$WORK/count"
    local calls
    calls=$(count_calls "$WORK/count" "${ARGS[@]}")
    for ((n = 1; n <= calls; n++)); do
      dir="$WORK/$SYSCALL-$n"
      fixture "$dir"
      run_killed "$dir" "$n" "${ARGS[@]}"
      "$check" "$dir" "$SYSCALL $n"
      checked=$((checked + 1))
    done
  done
}

# The hidden new files of staged saves (".NAME.<16 hex digits>") left in a folder.
leftovers() {
  find "$1" -maxdepth 1 -regextype posix-extended -regex '.*/\.[^/]+\.[0-9a-f]{16}' -printf '%f\n' |
    sort
}

# The octal mode, owner and group of a file.
mode_of() { stat -c %a "$1"; }
owner_of() { stat -c %u:%g "$1"; }
