#!/usr/bin/env bash
# Installs what is missing, builds, and starts the designer in the program
# directory of the build. Arguments are passed to the designer.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
[ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] || export QT_QPA_PLATFORM=offscreen
exec "${BUILD_DIR:-build}/program/Vorendo" "$@"
