#!/usr/bin/env bash
# Builds and runs every test: the native build, then the same suite under
# AddressSanitizer and UndefinedBehaviorSanitizer, the fuzz targets, then the
# 32-bit Windows build under wine.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh g++ cmake ninja-build libgtest-dev libgmock-dev libbenchmark-dev ccache
jobs=$(nproc)

run_suite() {  # name, extra cmake arguments...
  local dir="build/$1"; shift
  cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
  ctest --test-dir "$dir" -j "$jobs" --output-on-failure
}

run_suite native -DCMAKE_BUILD_TYPE=RelWithDebInfo
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  run_suite sanitize -DCMAKE_BUILD_TYPE=Debug -DQV_SANITIZE=ON

# The fuzz targets a few seconds each: the suites above ran them on the plain
# random driver; where clang has libFuzzer they run again with it.
scripts/fuzz.sh 5

# The 32-bit Windows target, cross-built with MinGW-w64 and run under wine.
scripts/windows.sh
