#!/usr/bin/env bash
# The install step with hostile program folder names: bresk.ini names the
# right label program folder each time, nothing in the name runs, and no
# half-written file survives to a later run.
# Usage: layout-program-test.sh SOURCE_DIR BUILD_DIR
set -uo pipefail
src="$1"
build="$2"
layout="$src/scripts/layout-program.sh"
work="$(mktemp -d)"
trap 'rm -rf -- "$work"' EXIT
failures=0

fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# The settings file's [打印程序] path, decoded as the program reads it.
settings_path() {
  iconv -f GBK -t UTF-8 -- "$1/bresk.ini" | tr -d '\r' | sed -n 's/^path=//p'
}

lay_out() {
  (cd "$work" && bash "$layout" "$build" "$1") > "$work/log" 2>&1
}

names=(
  'R&D'
  'a|b'
  'with space'
  "it's"
  'say "hi"'
  'back\slash'
  'x|;e touch PWNED;s|y'
  'x|;e touch PWNED #'
  'x|;s|.*|touch PWNED|e;#'
  '$(touch PWNED)'
  '-leading dash'
)
for name in "${names[@]}"; do
  dest="$work/$name"
  if ! lay_out "$dest"; then
    fail "[$name] layout failed: $(cat "$work/log")"
    continue
  fi
  got="$(settings_path "$dest")"
  [ "$got" = "$dest/labelprog" ] || fail "[$name] path is '$got', not '$dest/labelprog'"
  [ -x "$got/LMW.EXE" ] || fail "[$name] no LMW.EXE in '$got'"
  iconv -f GBK -t UTF-8 -- "$dest/bresk.ini" | tr -d '\r' | grep -qx '0=4' \
    || fail "[$name] the format table did not come through"
  [ "$(head -c 1000 "$dest/bresk.ini" | tr -cd '\r' | wc -c)" -eq \
    "$(head -c 1000 "$dest/bresk.ini" | tr -cd '\n' | wc -c)" ] \
    || fail "[$name] line ends are not CRLF"
  [ -s "$dest/Data/bresk.db" ] || fail "[$name] no order database"
done
if [ -n "$(find "$work" -name PWNED)" ]; then
  fail "a folder name ran a command"
fi

# A second run keeps an operator's settings and password, and leaves no
# temporary file.
dest="$work/again"
lay_out "$dest" || fail "[again] first layout failed: $(cat "$work/log")"
printf '[打印程序]\r\npath=/somewhere/else\r\n' | iconv -f UTF-8 -t GBK > "$dest/bresk.ini"
printf 'my own password\n' > "$dest/dbpassword"
lay_out "$dest" || fail "[again] second layout failed: $(cat "$work/log")"
[ "$(settings_path "$dest")" = "/somewhere/else" ] || fail "[again] the operator's settings were replaced"
[ "$(cat "$dest/dbpassword")" = "my own password" ] || fail "[again] the operator's password was replaced"
leftover="$(find "$dest" -mindepth 1 -name '.*' | head -1)"
[ -z "$leftover" ] || fail "[again] a temporary file is left: $leftover"

# Empty files left by an earlier failed run are made again.
: > "$dest/bresk.ini"
: > "$dest/dbpassword"
lay_out "$dest" || fail "[empty] layout failed: $(cat "$work/log")"
[ "$(settings_path "$dest")" = "$dest/labelprog" ] || fail "[empty] the empty bresk.ini was kept"
cmp -s "$dest/dbpassword" "$src/data/dbpassword.default" || fail "[empty] the empty dbpassword was kept"
[ "$(stat -c %a "$dest/dbpassword")" = 600 ] || fail "[empty] dbpassword may be read by others"

# A folder name the settings file cannot hold (a line break) is refused with
# a message, and no settings file is left.
dest="$work/new"$'\n'"line"
if lay_out "$dest"; then
  fail "[line break] the layout went through"
fi
grep -q 'cannot go into' "$work/log" || fail "[line break] no message: $(cat "$work/log")"
[ ! -e "$dest/bresk.ini" ] || fail "[line break] a settings file was left"

# A full disk: the run fails, the programs in place stay whole, no cut or
# temporary file is left, and the next run with room completes. Needs a
# small tmpfs of its own, which only root may mount (CI runs as root).
disk="$work/disk"
mkdir -p -- "$disk"
if [ "$(id -u)" != 0 ]; then
  echo "SKIP: full disk case: mounting a tmpfs needs root"
elif ! mount -t tmpfs -o size=256m,mode=0755 tmpfs "$disk" 2> "$work/log"; then
  echo "SKIP: full disk case: tmpfs cannot be mounted: $(cat "$work/log")"
else
  trap 'umount -- "$disk" 2>/dev/null; rm -rf -- "$work"' EXIT
  dest="$disk/prog"
  lay_out "$dest" || fail "[full disk] first layout failed: $(cat "$work/log")"
  : > "$dest/bresk.ini"
  dd if=/dev/zero of="$disk/filler" bs=1M 2>/dev/null
  dd if=/dev/zero of="$disk/filler2" bs=1 2>/dev/null
  if lay_out "$dest"; then
    fail "[full disk] the layout said it went through"
  fi
  cmp -s "$dest/tolvane" "$build/tolvane" || fail "[full disk] the program was cut"
  leftover="$(find "$dest" -mindepth 1 -name '.*' | head -1)"
  [ -z "$leftover" ] || fail "[full disk] a temporary file is left: $leftover"
  rm -f -- "$disk/filler" "$disk/filler2"
  lay_out "$dest" || fail "[full disk] layout with room failed: $(cat "$work/log")"
  [ "$(settings_path "$dest")" = "$dest/labelprog" ] || fail "[full disk] bresk.ini not made again"
  umount -- "$disk" || fail "[full disk] the tmpfs cannot be unmounted"
fi

if [ "$failures" -gt 0 ]; then
  echo "$failures failure(s)" >&2
  exit 1
fi
echo "layout-program: all cases passed"
