#!/usr/bin/env bash
# Takes the README's pictures of the designer for the accessibility section:
# the sample label with its first element selected from the keyboard, once in
# the desktop's dark theme (GTK's Adwaita dark, which Qt reads through its
# GTK platform theme) into docs/designer-dark.png, and once at twice the
# size (QT_SCALE_FACTOR=2) into docs/designer-scale-2.png.
# Needs a build (scripts/build.sh), Xvfb, openbox, xdotool, ImageMagick and
# qt6-gtk-platformtheme.
set -euo pipefail
cd "$(dirname "$0")/.."
program="${BUILD_DIR:-build}/program"

source scripts/private-x-server.sh

# The sample in a window of its own server of the given size; the picture into the given file.
picture() {
  local size=$1 file=$2
  shift 2
  start_x_server "$size"
  local directory="$work/program"
  rm -rf "$directory"
  cp -r "$program" "$directory"
  printf '[Language]\nDefault=EN\nCurrent=EN\n' > "$directory/Vorendo.ini"
  env "$@" "$directory/Vorendo" --program-dir "$directory" "$directory/LABEL/Esempio.lbl" &
  local designer=$!
  sleep 5
  xdotool search --onlyvisible --name Esempio.lbl windowactivate --sync
  # The first element selected with Tab: its marks, and the page's focus frame.
  xdotool key Tab
  sleep 1
  import -window root "$file"
  kill "$designer"
  wait "$designer" 2>/dev/null || true
  stop_x_server
  echo "$file"
}

picture 1280x800 docs/designer-dark.png QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark
picture 2560x1600 docs/designer-scale-2.png QT_SCALE_FACTOR=2
