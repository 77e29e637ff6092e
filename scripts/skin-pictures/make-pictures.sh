#!/usr/bin/env bash
# Rebuilds the skin and button pictures: builds the drawing program in a
# temporary folder and writes the PNG files into src/skin/pictures.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
top="$(cd "$here/../.." && pwd)"
build="$(mktemp -d)"
trap 'rm -rf "$build"' EXIT
cmake -S "$here" -B "$build" >/dev/null
cmake --build "$build" -j 4 >/dev/null
QT_QPA_PLATFORM=offscreen "$build/skin-pictures" "$top/src/skin/pictures"
