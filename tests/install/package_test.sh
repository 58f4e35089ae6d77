#!/usr/bin/env bash
# Builds the Debian package, unpacks it into a temporary root (nothing is
# installed system-wide), makes the installed program directory read-only and,
# as a user who is not root, prints the shipped sample and opens it in the
# designer from the unpacked tree. Lintian must report no errors and no
# command without its manual page.
# Usage: package_test.sh BUILD_DIR
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
chmod 755 "$work"
fail() { echo "FAIL: $*" >&2; exit 1; }

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/package" > "$work/cpack.log" ||
  { cat "$work/cpack.log"; fail "cpack"; }
deb=$(ls "$work"/package/vorendo_*.deb)
dpkg-deb --field "$deb" Depends | grep -q libqt6widgets6 || fail "no dependencies computed from the binaries"

lintian --tag-display-limit 0 "$deb" > "$work/lintian.log" 2>&1 || true
cat "$work/lintian.log"
! grep -q '^E:' "$work/lintian.log" || fail "lintian reports errors"
! grep -q 'no-manual-page' "$work/lintian.log" || fail "a command has no manual page"
dpkg-deb --field "$deb" Suggests | grep -q glabels-data || fail "the package does not suggest glabels-data"

root=$work/root
dpkg-deb -x "$deb" "$root"
for command in vorendo vorendo-preview vorendo-lbl vorendo-lib vorendo-book; do
  [ -e "$root/usr/bin/$command" ] || fail "no $command on the path"
  zcat "$root/usr/share/man/man1/$command.1.gz" | grep -q '^\.TH' || fail "no manual page for $command"
done
program=$root/usr/lib/vorendo
chmod -R a-w "$program"
home=$work/home
mkdir -p "$home"

# The person: nobody when the test runs as root, else whoever runs it.
as_person() {
  local run=(env -i HOME="$home" PATH=/usr/bin:/bin XDG_RUNTIME_DIR="$home/run" LANG=C.UTF-8 "$@")
  if [ "$(id -u)" -eq 0 ]; then
    chown -R nobody:nogroup "$home"
    setpriv --reuid=nobody --regid=nogroup --clear-groups "${run[@]}"
  else
    "${run[@]}"
  fi
}
mkdir -p "$home/run" && chmod 700 "$home/run"

# The build tree's own run of the sample is what the installed one must print.
QT_QPA_PLATFORM=offscreen "$build/program/VorendoPreview" --program-dir "$build/program" \
  --pdf "$work/expected.pdf" --label "$build/program/LABEL/Esempio.lbl"
as_person QT_QPA_PLATFORM=offscreen "$root/usr/bin/vorendo-preview" \
  --pdf "$home/sample.pdf" --label "$program/LABEL/Esempio.lbl" || fail "vorendo-preview exited with $?"
pages() { pdfinfo "$1" | awk '/^Pages:/ { print $2 }'; }
[ "$(pages "$home/sample.pdf")" = "$(pages "$work/expected.pdf")" ] ||
  fail "installed run printed $(pages "$home/sample.pdf") pages, the build tree $(pages "$work/expected.pdf")"
[ "$(pdftotext "$home/sample.pdf" -)" = "$(pdftotext "$work/expected.pdf" -)" ] ||
  fail "installed run printed other texts than the build tree"

user=$home/.local/share/Vorendo
for d in LIBRARY LANGUAGE DATABASE LABEL TEMP; do
  [ -d "$user/$d" ] || fail "per-user data directory lacks $d"
done
for f in LIBRARY/A4.lib LANGUAGE/LNG_EN.Lng DATABASE/rubrica.xdb DATABASE/Esempio.mdb LABEL/Esempio.lbl; do
  [ -w "$user/$f" ] || [ "$(id -u)" -eq 0 ] || fail "seeded $f is missing or not writable"
  [ -f "$user/$f" ] || fail "seeded $f is missing"
done
[ -z "$(find "$program" -newer "$deb" -print -quit)" ] || fail "the installed program directory was changed"

# "vorendo FILE.lbl", as the file manager starts it, opens the label.
if command -v xvfb-run > /dev/null && command -v xdotool > /dev/null; then
  label=$user/LABEL/Esempio.lbl
  as_person xvfb-run -a -s "-screen 0 1280x900x24" sh -c "
    '$root/usr/bin/vorendo' '$label' & pid=\$!
    for _ in \$(seq 60); do xdotool search --onlyvisible --name 'Esempio.lbl' > /dev/null 2>&1 && break; sleep 0.5; done
    xdotool search --onlyvisible --name 'Esempio.lbl' > '$home/window' 2>/dev/null
    kill \$pid" || true
  [ -s "$home/window" ] || fail "the installed designer did not open $label"
  grep -q '^\[Language\]' "$user/Vorendo.ini" || fail "the designer did not write its settings into the data directory"
fi
echo "the package installs, prints $(pages "$home/sample.pdf") pages and opens the sample"
