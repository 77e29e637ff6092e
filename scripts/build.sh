#!/usr/bin/env bash
# Configures and builds the project into build/ (or $BUILD_DIR).
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${BUILD_DIR:-$top/build}"
generator=()
if command -v ninja >/dev/null 2>&1 && [ ! -f "$build/Makefile" ]; then
  generator=(-G Ninja)
fi
cmake -S "$top" -B "$build" "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
if ! cmake --build "$build" -j "$(nproc)"; then
  # A Qt header that newly needs moc in a folder CMake already knew can leave
  # the generated moc files stale after an update; regenerate them once.
  echo "build failed; regenerating Qt's generated files and building again" >&2
  find "$build" -maxdepth 3 -type d -name '*_autogen' -prune -exec rm -rf {} +
  cmake --build "$build" -j "$(nproc)"
fi
