#!/usr/bin/env bash
# Takes the README's pictures of the designer in each language: the shipped
# sample label in a 1280 x 800 window on a private X server, one PNG per
# language code given (default IT DE RU) into docs/designer-<code>.png.
# Needs a build (scripts/build.sh) and Xvfb, openbox, xdotool and ImageMagick.
set -euo pipefail
cd "$(dirname "$0")/.."
program="${BUILD_DIR:-build}/program"
codes=("$@")
if [ ${#codes[@]} -eq 0 ]; then codes=(IT DE RU); fi

source scripts/private-x-server.sh
start_x_server 1280x800

for code in "${codes[@]}"; do
  directory="$work/program-$code"
  cp -r "$program" "$directory"
  rm -f "$directory/Vorendo.ini"
  printf '[Language]\nDefault=EN\nCurrent=%s\n' "$code" > "$directory/Vorendo.ini"
  "$directory/Vorendo" --program-dir "$directory" "$directory/LABEL/Esempio.lbl" &
  designer=$!
  sleep 4
  # The first menu open, so that its items show the language too.
  xdotool mousemove 24 28 click 1
  sleep 1
  import -window root "docs/designer-$code.png"
  kill "$designer"
  wait "$designer" 2>/dev/null || true
  echo "docs/designer-$code.png"
done
