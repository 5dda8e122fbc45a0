#!/bin/bash
# Runs the test programs of the native build under valgrind's memory checker:
# an invalid read or write, a use of an uninitialised byte or memory
# definitely lost fails the program.
#
#   scripts/valgrind.sh [PROGRAM...]     (default: every tests/*_tests)
#
# Programs are named as in build/native/tests (frame_tests ...); GoogleTest
# options may follow after "--" (--gtest_filter=...). The build is brought up
# to date first. The quorvel command that some tests start is not itself
# checked (valgrind follows no child); run it under valgrind directly.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/build-env.sh

programs=()
while (($#)) && [[ $1 != -- ]]; do programs+=("$1"); shift; done
(($#)) && shift
gtest_options=("$@")

build=build/native
cmake -S . -B "$build" -G Ninja "${QV_NATIVE_CONFIG[@]}" >/dev/null
cmake --build "$build" -j"${QV_JOBS}"

if ((${#programs[@]} == 0)); then
  for p in "$build"/tests/*_tests; do programs+=("$(basename "$p")"); done
fi

failed=()
for p in "${programs[@]}"; do
  echo "== $p"
  if ! valgrind --quiet --error-exitcode=99 --track-origins=yes --leak-check=full \
      --errors-for-leak-kinds=definite,indirect --show-leak-kinds=definite,indirect \
      "$build/tests/$p" --gtest_brief=1 "${gtest_options[@]}"; then
    failed+=("$p")
  fi
done
if ((${#failed[@]})); then
  echo "valgrind found faults in: ${failed[*]}" >&2
  exit 1
fi
echo "valgrind: ${#programs[@]} programs clean"
