#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test; fails when one fails.
# As root it also starts a local CUPS queue "PDF" for the printing tests.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh --tests
export QT_QPA_PLATFORM=offscreen
bash scripts/test-printer.sh start
trap 'bash scripts/test-printer.sh stop' EXIT
ctest --test-dir "${BUILD_DIR:-build}" --output-on-failure -j "$(nproc)"
