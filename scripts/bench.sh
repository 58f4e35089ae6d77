#!/usr/bin/env bash
# Benchmarks: print runs of 10,000 and 100,000 labels into PDF (against a bare
# program that draws the same texts and bars with no composition, and, when
# GLABELS_BENCH names the gLabels peer folder and glabels-3-batch is installed,
# against gLabels 3's batch printer), drawing labels onto a printer-resolution
# PDF, and address books side by side with the sqlite3 shell:
#  - appending 100,000 semicolon-text lines into a new book, against the
#    shell's .import of the same file (ratio of median wall times);
#  - the filter dialog's two statements on that book of 100,000 records, its
#    records ordered by name in the language's order and by code points, and
#    the address-book windows over it (filter, record editor, import);
#  - peak memory of importing 100,000 and 1,000,000 lines (it stays flat);
#  - importing a 100,000-row Excel workbook, against liborcus's orcus-xlsx
#    converting the same file to CSV (ratio of median wall times);
#  - the designer's undo history on a label of 5,000 elements: memory a step
#    holds, undo and redo per step.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup-debian.sh
for tool in sqlite3 /usr/bin/time orcus-xlsx; do
  if ! command -v "$tool" >/dev/null; then
    if [ "$(id -u)" -eq 0 ]; then DEBIAN_FRONTEND=noninteractive apt-get install -y -q sqlite3 time liborcus-bin >/dev/null
    else echo "bench.sh needs: sudo apt-get install -y sqlite3 time liborcus-bin" >&2; exit 1; fi
  fi
done
build=build-bench
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DVORENDO_BENCH=ON -DVORENDO_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" --target book_bench book_windows_bench render_bench print_bench canvas_bench undo_bench \
  VorendoPreview vorendo-book vorendo-book-template >/dev/null
bench="$build/bench/book_bench"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$build/src/tools/book-template/vorendo-book-template" "$work/rubrica.xdb"
"$bench" generate "$work/100k.csv" 100000

seconds() { /usr/bin/time -f %e -o "$work/t" "$@" >/dev/null 2>&1; cat "$work/t"; }
# Wall and processor seconds of one run, as "wall cpu" (time's last line: a failed run adds one before it).
timings() { /usr/bin/time -f "%e %U %S" -o "$work/t" "$@" >/dev/null 2>&1; tail -n 1 "$work/t" | awk '{ printf "%s %.2f\n", $1, $2 + $3 }'; }
median() { sort -n | sed -n "$(( ($1 + 1) / 2 ))p"; }
runs=5
ours=(); shell=()
for _ in $(seq $runs); do
  cp "$work/rubrica.xdb" "$work/book.mdb"
  ours+=("$(timings "$bench" import "$work/100k.csv" "$work/book.mdb")")
  rm -f "$work/shell.db"
  shell+=("$(timings sqlite3 "$work/shell.db" \
    "CREATE TABLE t (Campo01 TEXT, Campo02 TEXT, Campo03 TEXT, Campo04 TEXT, Campo05 TEXT, Campo06 TEXT, Campo07 TEXT, Campo08 TEXT, Campo09 TEXT, Campo10 TEXT)" \
    ".mode csv" ".separator ;" ".import $work/100k.csv t")")
done
column() { printf '%s\n' "${@:2}" | cut -d' ' -f"$1" | median $runs; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
ours_wall=$(column 1 "${ours[@]}"); ours_cpu=$(column 2 "${ours[@]}")
shell_wall=$(column 1 "${shell[@]}"); shell_cpu=$(column 2 "${shell[@]}")
echo "Import of 100,000 lines (medians of $runs):"
echo "  wall: Vorendo ${ours_wall} s, sqlite3 .import ${shell_wall} s, ratio $(ratio "$ours_wall" "$shell_wall") (target 1.5 at most)"
echo "  processor: Vorendo ${ours_cpu} s, sqlite3 .import ${shell_cpu} s, ratio $(ratio "$ours_cpu" "$shell_cpu")"
echo "  (Vorendo commits every 1,000 records, 100 durable commits through a write-ahead log; the shell commits once)"

selection="SELECT * FROM rubrica WHERE Campo01 >= 'Rossi2' AND Campo01 <= 'Rossi5'AND Campo05 >= 'B' AND Campo05 <= 'N' ORDER BY Campo02, Campo03"
echo "The filter dialog's statements on a book of 100,000 records (medians of $runs; Vorendo reads the rows whole as"
echo "the dialog lists them, the shell prints them to /dev/null, whole process):"
for statement in "$selection" "SELECT * FROM rubrica"; do
  ours=(); shell=()
  for _ in $(seq $runs); do
    ours+=("$("$bench" query "$work/book.mdb" "$statement" | cut -d' ' -f2)")
    shell+=("$(seconds sqlite3 "$work/book.mdb" "$statement")")
  done
  rows=$("$bench" query "$work/book.mdb" "$statement" | cut -d' ' -f1)
  ours_median=$(printf '%s\n' "${ours[@]}" | median $runs); shell_median=$(printf '%s\n' "${shell[@]}" | median $runs)
  echo "  $rows rows: Vorendo ${ours_median} s, sqlite3 ${shell_median} s, ratio $(ratio "$ours_median" "$shell_median"): $statement"
done

# The language's alphabetical order against SQLite's order of code points, on the same rows.
ordered=(); binary=(); shell=()
for _ in $(seq $runs); do
  ordered+=("$("$bench" order "$work/book.mdb" DE | cut -d' ' -f2)")
  binary+=("$("$bench" query "$work/book.mdb" "SELECT * FROM rubrica ORDER BY Campo01 COLLATE BINARY" | cut -d' ' -f2)")
  shell+=("$(seconds sqlite3 "$work/book.mdb" "SELECT * FROM rubrica ORDER BY Campo01")")
done
ordered_median=$(printf '%s\n' "${ordered[@]}" | median $runs); binary_median=$(printf '%s\n' "${binary[@]}" | median $runs)
echo "The 100,000 records ordered by name (medians of $runs): in German's alphabetical order ${ordered_median} s," \
     "by code points ${binary_median} s, ratio $(ratio "$ordered_median" "$binary_median");" \
     "sqlite3 by code points $(printf '%s\n' "${shell[@]}" | median $runs) s"

# The windows over the same book, offscreen; the selection's counts against the shell's two statements.
windows="$build/bench/book_windows_bench"
mkdir -p "$work/program/DATABASE"
cp "$work/book.mdb" "$work/program/DATABASE/Big.mdb"
timed() { for _ in $(seq $runs); do QT_QPA_PLATFORM=offscreen "$windows" "$@" 2>/dev/null; done | median $runs; }
shell_counts=$(for _ in $(seq $runs); do
  seconds sqlite3 "$work/book.mdb" "SELECT COUNT(*) FROM ($selection); SELECT COUNT(*) FROM rubrica"; done | median $runs)
echo "The address-book windows on that book (medians of $runs):"
echo "  filter dialog opens with its bounds, first rows and count: $(timed filter-open "$work/program/DATABASE/Big.mdb") s"
echo "  a column's list of 100,000 values opens in: $(timed filter-list "$work/program/DATABASE/Big.mdb" 8) s"
refresh=$(timed filter-refresh "$work/program/DATABASE/Big.mdb")
echo "  refresh after a keystroke (first rows, both counts): $refresh s; sqlite3, the two counts: $shell_counts s," \
     "ratio $(ratio "$refresh" "$shell_counts")"
echo "  record editor opens on its last record: $(timed editor-open "$work/program/DATABASE" Big.mdb) s"
window_import=$(for _ in $(seq $runs); do
  cp "$work/rubrica.xdb" "$work/program/DATABASE/Imp.mdb"
  QT_QPA_PLATFORM=offscreen "$windows" window-import "$work/program/DATABASE" Imp.mdb "$work/100k.csv" 2>/dev/null
done | median $runs)
echo "  importing 100,000 lines through the window: $window_import s; the store's own import ${ours_wall} s," \
     "ratio $(ratio "$window_import" "$ours_wall")"

"$bench" generate "$work/1m.csv" 1000000
peak() { cp "$work/rubrica.xdb" "$work/peak.mdb"; /usr/bin/time -f %M -o "$work/m" "$bench" import "$1" "$work/peak.mdb"; cat "$work/m"; }
echo "Peak memory importing: 100,000 lines $(peak "$work/100k.csv") KB, 1,000,000 lines $(peak "$work/1m.csv") KB"

python3 bench/make_xlsx.py "$work/100k.xlsx" 100000
mkdir -p "$work/xlsx/DATABASE" "$work/csv"
cp "$work/rubrica.xdb" "$work/xlsx/DATABASE/"
"$build/program/vorendo-book" --program-dir "$work/xlsx" new Bench >/dev/null
ours=(); peer=()
for _ in $(seq $runs); do
  ours+=("$(timings "$build/program/vorendo-book" --program-dir "$work/xlsx" import --replace --first-line-names Bench \
    "$work/100k.xlsx")")
  # orcus-xlsx ends with status 1 after writing the CSV.
  peer+=("$(timings orcus-xlsx -f csv -o "$work/csv" "$work/100k.xlsx")")
done
ours_wall=$(column 1 "${ours[@]}"); ours_cpu=$(column 2 "${ours[@]}")
peer_wall=$(column 1 "${peer[@]}"); peer_cpu=$(column 2 "${peer[@]}")
echo "Import of a 100,000-row .xlsx (6 columns, shared strings and numbers; medians of $runs):"
echo "  wall: vorendo-book import ${ours_wall} s, orcus-xlsx to CSV ${peer_wall} s, ratio $(ratio "$ours_wall" "$peer_wall") (target 1.5 at most)"
echo "  processor: vorendo-book ${ours_cpu} s, orcus-xlsx ${peer_cpu} s, ratio $(ratio "$ours_cpu" "$peer_cpu")"

QT_QPA_PLATFORM=offscreen "$build/bench/render_bench" 480
QT_QPA_PLATFORM=offscreen "$build/bench/canvas_bench"
"$build/bench/undo_bench" 500
"$build/bench/undo_bench" 5000

echo "Print runs into PDF (A4 3 x 8; a bold text, name and city from the book, a Code 3 of 9 that changes per label):"
export QT_QPA_PLATFORM=offscreen
for n in 10000 100000; do
  "$build/bench/print_bench" setup "$work/run$n" "$n" 2>/dev/null
  /usr/bin/time -f "%e %M" -o "$work/t" "$build/program/VorendoPreview" --program-dir "$work/run$n" \
    --pdf "$work/run$n.pdf" --label "$work/run$n/LABEL/Bench.lbl" 2>/dev/null
  read -r wall peak < "$work/t"
  /usr/bin/time -f "%e %M" -o "$work/t" "$build/bench/print_bench" bare "$work/bare$n.pdf" "$n" 2>/dev/null
  read -r bare_wall bare_peak < "$work/t"
  echo "  $n labels: Vorendo ${wall} s ($(awk -v n="$n" -v t="$wall" 'BEGIN { printf "%d", n / t }') labels/s)," \
       "peak ${peak} KB; bare drawing ${bare_wall} s, peak ${bare_peak} KB; ratio $(ratio "$wall" "$bare_wall") (target 1.2 at most)"
  eval "peak$n=$peak wall$n=$wall"
done
echo "  peak memory 100,000 / 10,000 labels: $(ratio "$peak100000" "$peak10000") (target: flat, about 1)"
/usr/bin/time -f %e -o "$work/t" "$build/program/VorendoPreview" --program-dir "$work/run100000" --check \
  --label "$work/run100000/LABEL/Bench.lbl" >/dev/null 2>&1 || true
echo "  the check of the 100,000-label run (--check, whole command): $(cat "$work/t") s, target 2 s"

if [ -n "${GLABELS_BENCH:-}" ] && command -v glabels-3-batch >/dev/null; then
  cp -r "$GLABELS_BENCH" "$work/glabels"
  (cd "$work/glabels" && python3 gen.py 10000 >/dev/null && sh bench.sh 10000 1 >/dev/null)
  glabels_wall=$(sed -n 's/.*wall=\([^ ]*\).*/\1/p' "$work/glabels/results/summary.txt" | head -1)
  glabels_seconds=$(echo "$glabels_wall" | awk -F: '{ s = 0; for (i = 1; i <= NF; i++) s = s * 60 + $i; print s }')
  echo "  gLabels 3 batch, the same 10,000 labels: ${glabels_seconds} s; Vorendo takes" \
       "$(awk -v a="$wall10000" -v b="$glabels_seconds" 'BEGIN { printf "%.2f", 100 * a / b }') % of that"
else
  echo "  (gLabels side by side: GLABELS_BENCH=../shared/bench/glabels with glabels-3-batch installed, package glabels)"
fi
