#!/bin/sh
# Lists the members of the shared state block that differ between two state files, one line per
# cell: member, index, value before and value after. Reads the fixed layout of the state file
# writer (two-space indents, one entry per line).
set -eu
if [ $# -ne 2 ]; then
  echo "usage: $0 BEFORE.json AFTER.json" >&2
  exit 2
fi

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
  awk -F '\t' '
    BEGIN { printf "%-10s %8s  %18s  %18s\n", "Member", "Index", "Before", "After"
            printf "%-10s %8s  %18s  %18s\n", "------", "-----", "------", "-----" }
    { printf "%-10s %8s  %18s  %18s\n", $1, $2, $3, $4 }'
