#!/usr/bin/env bash
# Installs the Debian packages that building and running Vorendo need; with
# --tests first, also what its tests need; and any further packages named as
# arguments. Idempotent: packages already installed are skipped. Runs apt-get
# as root; a non-root user is told the exact command to run.
set -euo pipefail

# Building the programs, and what they show and print with.
packages=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-svg-dev libqt6sql6-sqlite qt6-translations-l10n
  libshp-dev mdbtools-dev libsqlite3-dev libzint-dev liborcus-dev
  fonts-liberation fonts-dejavu-core adwaita-icon-theme
)
# The tests: scanners for the printed codes, a CUPS queue, an X server and a
# window manager driven as a person would, a screen reader's view of it
# (AT-SPI on a session bus), and the package checks.
test_packages=(
  libgtest-dev libzbar-dev libzxing-dev dmtx-utils
  glabels-data glabels
  cups printer-driver-cups-pdf printer-driver-ptouch printer-driver-dymo poppler-utils
  xvfb xauth imagemagick openbox
  x11-utils xdotool procps
  at-spi2-core python3-pyatspi dbus-daemon
  desktop-file-utils appstream shared-mime-info libglib2.0-bin lintian
)
if [ "${1:-}" = "--tests" ]; then
  shift
  packages+=("${test_packages[@]}")
fi
packages+=("$@")

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

if [ "$(id -u)" -ne 0 ]; then
  echo "Missing packages. Install them with:" >&2
  echo "  sudo apt-get install -y ${missing[*]}" >&2
  exit 1
fi

export DEBIAN_FRONTEND=noninteractive
apt-get update -q
apt-get install -y -q --no-install-recommends "${missing[@]}"
