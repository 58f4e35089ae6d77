#!/usr/bin/env bash
# Installs what is missing and builds into BUILD_DIR (default: build): the
# programs and their data; with --tests, the test suites too. A compiler cache
# (ccache) is used when it is installed.
set -euo pipefail
cd "$(dirname "$0")/.."
tests=OFF
setup=()
if [ "${1:-}" = "--tests" ]; then
  tests=ON
  setup=(--tests)
fi
bash scripts/setup-debian.sh "${setup[@]}"
build_dir=${BUILD_DIR:-build}
launcher=()
if command -v ccache >/dev/null; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVORENDO_BUILD_TESTS="$tests" "${launcher[@]}"
cmake --build "$build_dir" -j "$(nproc)"
