#!/usr/bin/env bash
# Installs what is missing, builds, and runs the main job in the program
# directory of the build: with a display it starts the designer on the
# shipped sample label (or on the arguments given); without one it prints the
# sample label and its address book into build/sample.pdf, and the product
# sample, each product as many times as its quantity, into build/products.pdf.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
program="${BUILD_DIR:-build}/program"
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  if [ $# -eq 0 ]; then set -- "$program/LABEL/Esempio.lbl"; fi
  exec "$program/Vorendo" "$@"
fi
out="${BUILD_DIR:-build}/sample.pdf"
"$program/VorendoPreview" --pdf "$out" --label "$program/LABEL/Esempio.lbl"
echo "Printed the sample label into $out"
products="${BUILD_DIR:-build}/products.pdf"
"$program/VorendoPreview" --pdf "$products" --label "$program/LABEL/Prodotti.lbl" --labels-per-record-from Campo04
echo "Printed the product sample into $products"
