#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for SECONDS (default 300)
# on a copy of its seed corpus in fuzz/corpus/. Findings land in fuzz-build/findings.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-300}
bash scripts/setup-debian.sh
command -v clang++ >/dev/null || { echo "fuzz.sh needs clang (apt-get install clang libclang-rt-dev)" >&2; exit 1; }
build=fuzz-build
CC=clang CXX=clang++ cmake -S . -B "$build" -DVORENDO_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" -j "$(nproc)" --target label_reader_fuzzer print_job_reader_fuzzer
mkdir -p "$build/findings"
for target in label_reader_fuzzer print_job_reader_fuzzer; do
  corpus="$build/corpus/$target"
  mkdir -p "$corpus"
  cp -n fuzz/corpus/"$target"/* "$corpus"/
  "$build/fuzz/$target" "$corpus" -max_total_time="$seconds" -max_len=65536 \
      -artifact_prefix="$build/findings/$target-" -print_final_stats=1
done
