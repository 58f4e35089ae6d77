#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (ASan and UBSan) and runs each for
# SECONDS (default 300) on a working copy of its seed corpus in fuzz/corpus/.
#   scripts/fuzz.sh [SECONDS] [TARGET...]      no target: all of them, one after the other
# Findings land in fuzz-build/findings, each run's log in fuzz-build/logs.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-300}
shift || true
all=(label_reader_fuzzer print_job_reader_fuzzer sheet_library_fuzzer language_file_fuzzer delimited_text_fuzzer
     dbase_fuzzer access_fuzzer glabels_import_fuzzer print_selection_fuzzer label_json_fuzzer text_fields_fuzzer
     vcard_fuzzer)
targets=("${@:-${all[@]}}")
bash scripts/setup-debian.sh clang libclang-rt-14-dev
build=fuzz-build
CC=clang CXX=clang++ cmake -S . -B "$build" -DVORENDO_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "$(nproc)" --target "${targets[@]}"
mkdir -p "$build/findings" "$build/logs"

# The longest input each reader is given: a label reaches its large tables by
# the target's own tiling, an Access seed is a whole database.
max_len() {
  case $1 in
    access_fuzzer) echo 300000 ;;
    label_reader_fuzzer) echo 65536 ;;
    *) echo 16384 ;;
  esac
}

found=0
for target in "${targets[@]}"; do
  corpus="$build/corpus/$target"
  mkdir -p "$corpus"
  if [ -d "fuzz/corpus/$target" ]; then cp -n fuzz/corpus/"$target"/* "$corpus"/; fi
  if [ "$target" = access_fuzzer ]; then cp -n tests/fixtures/access/date-test-jet4.mdb "$corpus"/; fi
  echo "== $target: $seconds s" >&2
  touch "$build/logs/$target.start"
  if "$build/fuzz/$target" "$corpus" -max_total_time="$seconds" \
      -max_len="$(max_len "$target")" -timeout=25 -rss_limit_mb=4096 \
      -artifact_prefix="$build/findings/$target-" -print_final_stats=1 >"$build/logs/$target.log" 2>&1; then
    # The Access source reads each file in a child process first; a child that
    # libmdb crashes leaves its input here too, although the file was refused.
    mapfile -t contained < <(find "$build/findings" -maxdepth 1 -name "$target-crash-*" -newer "$build/logs/$target.start")
    if [ ${#contained[@]} -gt 0 ]; then
      mkdir -p "$build/findings/contained"
      mv "${contained[@]}" "$build/findings/contained/"
      echo "$target: ${#contained[@]} inputs crashed a child process and were refused (findings/contained)" >&2
    fi
  else
    found=1
    echo "$target: a finding, see $build/logs/$target.log" >&2
  fi
  grep -E '^#[0-9]+.*(DONE|pulse)' "$build/logs/$target.log" | tail -n 1 >&2
  grep -E '^stat::(number_of_executed_units|average_exec_per_sec)' "$build/logs/$target.log" | tail -n 2 >&2
done
exit "$found"
