#!/usr/bin/env bash
# Builds the demo, runs it under a private Xvfb and writes a screenshot.
#   show.sh OUTPUT.png
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
out="${1:?usage: show.sh OUTPUT.png}"
build="$(mktemp -d)"
trap 'rm -rf "$build"; [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null || true' EXIT
cmake -S "$here" -B "$build" >/dev/null
cmake --build "$build" -j 4 >/dev/null
display=":$((90 + RANDOM % 100))"
Xvfb "$display" -screen 0 1280x560x24 -nolisten tcp &
xvfb=$!
sleep 1
DISPLAY="$display" QT_QPA_PLATFORM=xcb "$build/skin-demo" 4000 &
demo=$!
sleep 2.5
DISPLAY="$display" import -window root "$out"
wait "$demo"
