#!/usr/bin/env bash
# Builds the libraries and the quorvel command (build/release/host/quorvel),
# then runs it: `scripts/run.sh TYPE [OPTION]...` shows a type (the work
# stream when none is given), and `scripts/run.sh COMMAND [ARGUMENT]...`
# passes any command of quorvel through (list, types, show, help, version).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh g++ cmake ninja-build
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DQV_TESTS=OFF >/dev/null
cmake --build build/release --target quorvel Quorvel250_1
case "${1:-}" in
  list | types | show | help | version | -*) exec build/release/host/quorvel "$@" ;;
  *) exec build/release/host/quorvel show "${1:-WORKSTREAM}" "${@:2}" ;;
esac
