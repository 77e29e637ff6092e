#!/usr/bin/env bash
# Lays out a program folder from a build: the executable, bresk.ini, the
# password setting, the Data folder and the label program. What an operator
# may have changed (settings, database, print table, tag formats) is never
# overwritten; the programs themselves are replaced.
# Usage: layout-program.sh BUILD_DIR PROGRAM_DIR
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$(cd "$1" && pwd)"
dest="$2"
mkdir -p "$dest"
dest="$(cd "$dest" && pwd)"
data="$dest/Data"
mkdir -p "$data" "$dest/labelprog"

install -m 755 "$build/tolvane" "$dest/tolvane"
for prog in LMWPRINT.EXE LMW.EXE; do
  if [ -x "$build/labelprog/$prog" ]; then
    install -m 755 "$build/labelprog/$prog" "$dest/labelprog/$prog"
  fi
done

# Settings file: code page 936 with CRLF line ends, as the profile rules want.
if [ ! -e "$dest/bresk.ini" ]; then
  sed -e "s|@LMWPATH@|$dest/labelprog|" "$top/data/bresk.ini" \
    | sed -e 's/$/\r/' | iconv -f UTF-8 -t GBK > "$dest/bresk.ini"
fi

# The database password, readable by its owner only.
if [ ! -e "$dest/dbpassword" ]; then
  (umask 077 && cat "$top/data/dbpassword.default" > "$dest/dbpassword")
fi

# Delivered data files (tag formats, splash animation), kept once present.
if [ -d "$top/data/Data" ]; then
  for f in "$top/data/Data"/*; do
    [ -e "$f" ] || continue
    [ -e "$data/$(basename "$f")" ] || cp -r "$f" "$data/"
  done
fi

# The order database and the dBase print table are made once, by the data tool.
if [ -x "$build/tools/tolvane-makedata" ]; then
  "$build/tools/tolvane-makedata" --program-folder "$dest" --schema "$top/data/schema"
fi
