#!/usr/bin/env bash
# Builds and runs every test, in four stages:
#   native    the libraries and every test program, run by ctest
#   sanitize  the same under AddressSanitizer and UndefinedBehaviorSanitizer
#   fuzz      the fuzz targets a few seconds each (libFuzzer where clang has it)
#   windows   the 32-bit Windows build, every test program run under wine
# `scripts/test.sh STAGE...` runs only those stages. At the end it prints each
# stage's wall time and the slowest compilations (scripts/ci-times.sh).
set -euo pipefail
cd "$(dirname "$0")/.."

stages=("$@")
[ ${#stages[@]} -gt 0 ] || stages=(native sanitize fuzz windows)
for stage in "${stages[@]}"; do
  case $stage in
    native | sanitize | fuzz | windows) ;;
    *) echo "unknown stage '$stage' (native, sanitize, fuzz, windows)" >&2; exit 2 ;;
  esac
done

. scripts/build-env.sh
mkdir -p build
: >"$QV_STAGE_TIMES"
timed "packages" scripts/deps.sh g++ clang cmake ninja-build libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev python3-jsonschema ccache

build() { cmake --build "build/$1" -j "$QV_JOBS"; }
check() { ctest --test-dir "build/$1" -j "$QV_JOBS" --output-on-failure; }

native() {
  cmake -S . -B build/native -G Ninja "${QV_NATIVE_CONFIG[@]}" >/dev/null
  timed "native build" build native
  timed "native tests" check native
}

sanitize() {
  cmake -S . -B build/sanitize -G Ninja "${QV_SANITIZE_CONFIG[@]}" >/dev/null
  timed "sanitize build" build sanitize
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    timed "sanitize tests" check sanitize
}

# The suites above ran the fuzz targets on the plain random driver; where
# clang has libFuzzer they run again with it.
fuzz() { timed "fuzz" scripts/fuzz.sh 5; }

windows() { scripts/windows.sh; }

started=$SECONDS
for stage in "${stages[@]}"; do "$stage"; done
printf '%-16s %6d s\n' "all" $((SECONDS - started)) >>"$QV_STAGE_TIMES"
scripts/ci-times.sh
