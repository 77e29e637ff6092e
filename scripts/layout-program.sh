#!/usr/bin/env bash
# Lays out a program folder from a build: the executable, bresk.ini, the
# password setting, the Data folder and the label program. What an operator
# may have changed (settings, database, print table, tag formats) is never
# overwritten; the programs themselves are replaced.
#
# Every file is written under a temporary name in its folder and renamed into
# place only when complete, so a failed run (a full disk, an interrupt) never
# leaves a cut file that a later run would keep. The program folder's path is
# only ever data here: it is never put into an expression or command text.
# Usage: layout-program.sh BUILD_DIR PROGRAM_DIR
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$(cd "$1" && pwd)"
dest="$2"
mkdir -p -- "$dest"
dest="$(cd -- "$dest" && pwd)"
data="$dest/Data"
mkdir -p -- "$data" "$dest/labelprog"

makedata="$build/tools/tolvane-makedata"
if [ ! -x "$makedata" ]; then
  echo "layout-program.sh: $makedata is missing; build the tools first" >&2
  exit 1
fi

# Temporary files of this run, removed whatever happens.
pending=()
cleanup() {
  local f
  for f in "${pending[@]+"${pending[@]}"}"; do
    rm -rf -- "$f"
  done
}
trap cleanup EXIT

# place MODE SOURCE TARGET: a complete copy of SOURCE becomes TARGET in one rename.
place() {
  local mode="$1" source="$2" target="$3" part
  part="$(mktemp -- "$(dirname -- "$target")/.$(basename -- "$target").XXXXXX")"
  pending+=("$part")
  cat -- "$source" > "$part"
  chmod -- "$mode" "$part"
  sync -- "$part" 2>/dev/null || true
  mv -f -T -- "$part" "$target"
}

place 755 "$build/tolvane" "$dest/tolvane"
for prog in LMWPRINT.EXE LMW.EXE; do
  if [ -x "$build/labelprog/$prog" ]; then
    place 755 "$build/labelprog/$prog" "$dest/labelprog/$prog"
  fi
done

# The database password, readable by its owner only. An empty file holds no
# password (an earlier run failed while writing it) and is made again.
if [ ! -s "$dest/dbpassword" ]; then
  place 600 "$top/data/dbpassword.default" "$dest/dbpassword"
fi

# Delivered data files (tag formats, splash animation), kept once present.
if [ -d "$top/data/Data" ]; then
  for f in "$top/data/Data"/*; do
    [ -f "$f" ] || continue
    target="$data/$(basename -- "$f")"
    if [ ! -e "$target" ]; then
      place 644 "$f" "$target"
    fi
  done
fi

# The settings file (code page 936, CRLF, the label program's folder set as
# a value), the order database and the dBase print table, each made once by
# the data tool and kept afterwards.
"$makedata" --program-folder "$dest" --schema "$top/data/schema" --settings "$top/data/bresk.ini"
