#!/usr/bin/env bash
# Installs what is missing, builds, and runs the main job in the program
# directory of the build: with a display it starts the designer (arguments
# are passed to it); without one it prints the shipped sample label and its
# address book into build/sample.pdf.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
program="${BUILD_DIR:-build}/program"
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "$program/Vorendo" "$@"
fi
out="${BUILD_DIR:-build}/sample.pdf"
"$program/VorendoPreview" --pdf "$out" --label "$program/LABEL/Esempio.lbl"
echo "Printed the sample label into $out"
