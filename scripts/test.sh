#!/usr/bin/env bash
# Installs what is needed, builds and runs every test.
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$top/scripts/install-deps.sh"
bash "$top/scripts/build.sh"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
ctest --test-dir "${BUILD_DIR:-$top/build}" --output-on-failure --no-label-summary -j "$(nproc)"
