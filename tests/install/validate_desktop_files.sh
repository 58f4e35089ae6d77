#!/usr/bin/env bash
# The desktop entries and AppStream metainfo validate, and the label file type
# is told by content: the shipped sample is a label, other files named .lbl
# and sheet libraries are not; the designer's hand-off job is a print job.
# Usage: validate_desktop_files.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
source=$1 build=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

desktop-file-validate "$source"/data/desktop/*.desktop
appstreamcli validate --no-net "$build/org.vorendo.Vorendo.metainfo.xml"

mkdir -p "$work/share/mime/packages"
cp "$source/data/desktop/org.vorendo.Vorendo.mime.xml" "$work/share/mime/packages/"
update-mime-database "$work/share/mime"
type_of() {
  XDG_DATA_HOME="$work/none" XDG_DATA_DIRS="$work/share:/usr/share" \
    gio info -a standard::content-type "$1" | awk '/content-type/ { print $2 }'
}
cp "$build/program/LABEL/Esempio.lbl" "$work/sample.lbl"
cp "$build/program/LABEL/Esempio.lbl" "$work/sample-without-extension"
echo "Name;Street;Town" > "$work/notes.lbl"
cp "$build/program/LIBRARY/A4.lib" "$work/library.lbl"
head -c 600 /dev/zero > "$work/TOLVEXVR.PRM"
cp "$work/TOLVEXVR.PRM" "$work/settings.prm"
while read -r file expected; do
  actual=$(type_of "$work/$file")
  [ "$actual" = "$expected" ] || fail "$file is $actual, expected $expected"
done <<CASES
sample.lbl application/x-vorendo-label
sample-without-extension application/x-vorendo-label
notes.lbl text/plain
library.lbl application/octet-stream
TOLVEXVR.PRM application/x-vorendo-print-job
settings.prm application/octet-stream
CASES
echo "desktop files valid, file types told apart"
