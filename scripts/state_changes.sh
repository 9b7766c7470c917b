#!/bin/sh
# Lists the members of the shared state block that differ between two state files, one line per
# cell: member, index, value before and value after. Reads the fixed layout of the state file
# writer (two-space indents, one entry per line). The run time's own members ("$files",
# "$screen", "$keys": open files, screen, key buffer) are left out.
#
# With --labels FILE, each cell the file names gets its label, and a cell marked "date" is shown
# as the date its day serial stands for. The file holds one cell per line, "MEMBER INDEX KIND
# LABEL" (KIND "date" or "-"; INDEX as this script prints it); lines starting with # are notes.
# A cell the file does not name is counted in a note on standard error; when the file holds a
# line "only", such cells are not listed, only counted.
set -eu
labels=/dev/null
if [ $# -ge 1 ] && [ "$1" = --labels ]; then
  [ $# -ge 2 ] || set -- --help
  labels=$2
  shift 2
fi
if [ $# -ne 2 ]; then
  echo "usage: $0 [--labels FILE] BEFORE.json AFTER.json" >&2
  exit 2
fi
for file in "$labels" "$1" "$2"; do
  if [ ! -r "$file" ] || [ -d "$file" ]; then
    echo "$0: cannot read $file" >&2
    exit 2
  fi
done

flatten() {
  awk '
    function unquote(s) { sub(/^"/, "", s); sub(/"$/, "", s); return s }
    {
      line = $0
      match(line, /^ */)
      depth = RLENGTH / 2
      sub(/^ */, "", line)
      sub(/,$/, "", line)
      if (line ~ /^[}\]]/ || line == "{") next
      if (line !~ /^"/) next
      key = line
      sub(/": .*$/, "", key)
      key = unquote(key "\"")
      value = line
      sub(/^"[^"]*": /, "", value)
      path[depth] = key
      if (value == "{") next
      name = path[1]
      if (name ~ /^\$/) next
      index_text = ""
      for (i = 2; i <= depth; i++) index_text = index_text (i > 2 ? "." : "") path[i]
      if (index_text == "") index_text = "-"
      print name "\t" index_text "\t" unquote(value)
    }' "$1" | sort
}

before=$(mktemp)
after=$(mktemp)
trap 'rm -f "$before" "$after"' EXIT
flatten "$1" >"$before"
flatten "$2" >"$after"

# Join on member and index; a cell missing on one side is blank there.
awk -F '\t' '
  NR == FNR { old[$1 "\t" $2] = $3; keys[$1 "\t" $2] = 1; next }
  { new[$1 "\t" $2] = $3; keys[$1 "\t" $2] = 1 }
  END {
    for (k in keys) if ((old[k] "") != (new[k] "")) print k "\t" old[k] "\t" new[k]
  }' "$before" "$after" |
  sort -t "$(printf '\t')" -k1,1 -k2,2n |
  awk -F '\t' -v labels="$labels" '
    function floor(x) { return x == int(x) || x >= 0 ? int(x) : int(x) - 1 }
    # The date of a day serial, by the formula of the date routines (common/juldate2.cpp, whose
    # single-precision constants are written out here in full); other values as they are.
    function serial_date(v,   t, yy, dd, mm, day) {
      if (v !~ /^[1-9][0-9]*$/) return v
      t = v - 1721119 + 2
      yy = floor((t - 0.20000000298023224) / 365.25)
      dd = t - floor(365.25 * yy)
      mm = floor((dd - 0.5) / 30.600000381469727)
      day = floor(dd - 30.600000381469727 * mm + 0.5)
      if (mm > 9) return sprintf("%02d/%02d/%04d", mm - 9, day, yy + 1)
      return sprintf("%02d/%02d/%04d", mm + 3, day, yy)
    }
    BEGIN {
      while ((getline line < labels) > 0) {
        if (line ~ /^[ \t]*(#|$)/) continue
        if (line ~ /^[ \t]*only[ \t]*$/) { only = 1; continue }
        n = split(line, f, /[ \t]+/)
        if (n < 3) continue
        text = line
        for (i = 1; i <= 3; i++) sub(/^[ \t]*[^ \t]+/, "", text)
        sub(/^[ \t]+/, "", text)
        kind[f[1] "\t" f[2]] = f[3]
        label[f[1] "\t" f[2]] = text
      }
      cell = labels == "/dev/null" ? "" : "Cell"
      line = sprintf("%-10s %9s  %14s  %14s  %s", "Member", "Index", "Before", "After", cell)
      sub(/ +$/, "", line)
      print line
      gsub(/[^ ]/, "-", line)
      print line
    }
    {
      k = $1 "\t" $2
      if (cell != "" && !(k in label)) {
        unlabelled++
        if (only) next
      }
      before = $3
      after = $4
      if (kind[k] == "date") { before = serial_date(before); after = serial_date(after) }
      line = sprintf("%-10s %9s  %14s  %14s  %s", $1, $2, before, after, label[k])
      sub(/ +$/, "", line)
      print line
    }
    END {
      fflush()
      n = split(labels, part, "/")
      if (unlabelled && only) {
        printf "%d other cells changed (%s lists only those above)\n", unlabelled, part[n] > "/dev/stderr"
      } else if (unlabelled) {
        printf "%d of the cells have no label in %s\n", unlabelled, part[n] > "/dev/stderr"
      }
    }'
