#!/usr/bin/env bash
# Installs what is needed, builds, lays out the program folder (dist/tolvane,
# or $1) and starts the program.
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
dest="${1:-$top/dist/tolvane}"
bash "$top/scripts/install-deps.sh"
bash "$top/scripts/build.sh"
bash "$top/scripts/layout-program.sh" "${BUILD_DIR:-$top/build}" "$dest"
exec "$dest/tolvane"
