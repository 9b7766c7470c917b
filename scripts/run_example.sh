#!/usr/bin/env bash
# Runs one example of examples/ with a built taxsuite and shows what a practitioner looks at:
# each run's output, the state cells that changed (with their labels), the files written or
# changed, and the files the example names (statements, reports, the printer sink, the final
# screen).
#   scripts/run_example.sh TAXSUITE NAME WORK   WORK is emptied and becomes drive C:
#   scripts/run_example.sh --check TAXSUITE NAME WORK
#                                  the same, compared with examples/NAME/output.txt (the test)
# An example folder holds README.md (the client and what to look at), `commands`, optionally
# cells.txt (labels of the cells of STATE.json, see scripts/state_changes.sh; NAME.cells.txt
# for another state file NAME.json), output.txt (what this script shows) and the client's
# files: everything else, copied into WORK. `commands` holds one
# step per line:
#   taxsuite ARGS...   a run of taxsuite in WORK (ARGS split at blanks; a keys file holds keys
#                      with blanks)
#   set FILE MEMBER VALUE
#                      sets a member of the state file FILE (one already in it, whose value holds
#                      no comma) as a program outside the system would between two runs
#   show FILE          after the runs: FILE as the runs left it (CR LF as line ends, a form feed
#                      as a page break, an escape as <ESC>, a NUL byte as ".")
#   # TEXT             a note, shown before the run that follows
set -euo pipefail
check=0
if [ "${1:-}" = --check ]; then
  check=1
  shift
fi
if [ $# -ne 3 ]; then
  echo "usage: $0 [--check] TAXSUITE NAME WORK" >&2
  exit 2
fi
root=$(cd "$(dirname "$0")/.." && pwd)
taxsuite=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
name=$2
example=$root/examples/$name
work=$3
if [ ! -f "$example/commands" ]; then
  echo "$0: no example $name (examples/$name/commands is missing)" >&2
  exit 2
fi
if [ $check = 1 ]; then
  actual=$(mktemp)
  trap 'rm -f "$actual"' EXIT
  "$0" "$1" "$name" "$work" >"$actual" 2>&1 || true
  if ! diff -u "$example/output.txt" "$actual"; then
    echo "examples/$name shows something else than its output.txt (above: - expected, + shown);" \
      "when the change is meant, write it anew: scripts/run_example.sh TAXSUITE $name DIR" \
      "> examples/$name/output.txt" >&2
    exit 1
  fi
  exit 0
fi

rm -rf "$work"
mkdir -p "$work"
work=$(cd "$work" && pwd)
(cd "$example" && find . -mindepth 1 -maxdepth 1 ! -name README.md ! -name commands \
  ! -name '*cells.txt' ! -name output.txt -exec cp -R {} "$work/" \;)
mkdir -p "$work/.before"
states=()
for file in "$work"/*.json; do
  [ -f "$file" ] || continue
  states+=("$(basename "$file")")
  cp "$file" "$work/.before/"
done

# Every file of the work folder with its checksum, but the example's own bookkeeping.
inventory() {
  (cd "$work" && find . -type f ! -path './.before/*' ! -name '*.lock' -print0 |
    sort -z | xargs -0 -r md5sum | sed 's|  \./|  |')
}
inventory >"$work/.before/files"

shows=()
while IFS= read -r line || [ -n "$line" ]; do
  case $line in
    '') ;;
    '#'*) echo "${line###}" | sed 's/^ //' ;;
    'show '*) shows+=("${line#show }") ;;
    'set '*)
      read -r file member value <<<"${line#set }"
      if ! grep -q "^  \"$member\": " "$work/$file"; then
        echo "$0: examples/$name/commands: $file has no member $member" >&2
        exit 2
      fi
      sed -i -E "s|^(  \"$member\": )[^,]*(,?)\$|\1$value\2|" "$work/$file"
      echo "(set $member to $value in $file)"
      ;;
    'taxsuite '*)
      read -r -a args <<<"${line#taxsuite }"
      echo "\$ $line"
      status=0
      (cd "$work" && "$taxsuite" "${args[@]}") 2>&1 || status=$?
      [ $status = 0 ] || echo "(exit status $status)"
      echo
      ;;
    *)
      echo "$0: examples/$name/commands: cannot read the line: $line" >&2
      exit 2
      ;;
  esac
done <"$example/commands"

for file in "${states[@]}"; do
  labels=()
  cells=$example/${file%.json}.cells.txt
  [ "$file" = STATE.json ] && cells=$example/cells.txt
  [ -f "$cells" ] && labels=(--labels "$cells")
  cmp -s "$work/.before/$file" "$work/$file" && continue
  echo "The cells of $file that the runs changed:"
  "$root/scripts/state_changes.sh" "${labels[@]}" "$work/.before/$file" "$work/$file"
  echo
done

echo "Files written or changed:"
inventory >"$work/.before/files.after"
join -j 2 -a 2 -e - -o 1.1,2.1,2.2 <(sort -k2 "$work/.before/files") \
  <(sort -k2 "$work/.before/files.after") |
  while read -r old new file; do
    case $file in *.json) continue ;; esac  # the state files: their cells are listed above
    if [ "$old" = - ]; then
      what=new
    elif [ "$old" != "$new" ]; then
      what=changed
    else
      continue
    fi
    printf '  %-24s %-8s %8d bytes\n' "$file" "$what" "$(stat -c %s "$work/$file")"
  done >"$work/.before/written"
if [ -s "$work/.before/written" ]; then cat "$work/.before/written"; else echo "  (none)"; fi
for file in "${shows[@]}"; do
  echo
  echo "$file:"
  if [ -f "$work/$file" ]; then
    LC_ALL=C sed -e 's/\r$//' -e 's/\x1b/<ESC>/g' -e 's/\f/\n-------- page break --------\n/g' -e 's/\x00/./g' \
      "$work/$file" | sed 's/^/  /'
  else
    echo "  (not written)"
  fi
done
