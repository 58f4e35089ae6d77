#!/bin/sh
# A person's print session under an X server without a window manager: the
# designer opens LABEL, runs "Anteprima" (the preview window is closed once it
# is up) and "Stampa" (the printer dialog confirmed on the default printer).
# What happened goes to OUT/log; the hand-off files of each run and a
# screenshot of the preview are copied into OUT.
# Usage: hand_off_session.sh DESIGNER PROGRAM_DIR LABEL OUT
designer=$1 dir=$2 label=$3 out=$4
log=$out/log
unset QT_QPA_PLATFORM

# up to 30 s for the command to succeed
wait_for() {
  for _ in $(seq 60); do sh -c "$1" >/dev/null 2>&1 && return 0; sleep 0.5; done
  echo "timeout: $1" >> "$log"
  return 1
}
mapped() { xwininfo -id "$1" 2>/dev/null | grep -q IsViewable; }
# "[V]" keeps pgrep from finding the shells that run these checks
preview_pid() { pgrep -f "[V]orendoPreview --program-dir $dir" | head -1; }

"$designer" --program-dir "$dir" "$label" 2>>"$out/designer.err" & pid=$!
wait_for "xdotool search --onlyvisible --name '$(basename "$label")'" || { kill $pid; exit 1; }
sleep 1
win=$(xdotool search --onlyvisible --name "$(basename "$label")" | head -1)

# "Anteprima": Visualizza > Anteprima, then the start window's default button.
xdotool windowfocus --sync "$win" key alt+v
sleep 0.5
xdotool key a
wait_for "xwininfo -root -tree | grep -q 'Selezione Partenza'" && xdotool key Return
wait_for "p=\$(pgrep -f '[V]orendoPreview --program-dir $dir') && xdotool search --onlyvisible --pid \$p" &&
  echo "preview window up" >> "$log"
sleep 2
mapped "$win" && echo "designer shown during the preview" >> "$log"
cp "$dir/TEMP/TOLVEXVR.PRM" "$out/preview.PRM"
cp "$dir/TEMP/TOLVEXVR.LBL" "$out/preview.LBL"
xwininfo -root -tree > "$out/preview-windows.txt"
import -window root "$out/preview.png"
for w in $(xdotool search --pid "$(preview_pid)"); do xdotool windowkill "$w" 2>/dev/null; done
wait_for "xwininfo -id $win | grep -q IsViewable" && echo "designer back after the preview" >> "$log"
wait_for "! pgrep -f '[V]orendoPreview --program-dir $dir'"

# "Stampa" (Ctrl+P), the start window, then the printer dialog on the default printer.
sleep 1
xdotool windowfocus --sync "$win" key ctrl+p
wait_for "xwininfo -root -tree | grep -q 'Selezione Partenza'" && xdotool key Return
wait_for "xwininfo -root -tree | grep -q 'Imposta Stampante'" && sleep 1 && xdotool key Return &&
  echo "printer dialog confirmed" >> "$log"
sleep 1
wait_for "xwininfo -id $win | grep -q IsViewable" && echo "designer back after printing" >> "$log"
cp "$dir/TEMP/TOLVEXVR.PRM" "$out/print.PRM"
kill $pid
