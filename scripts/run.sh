#!/usr/bin/env bash
# Builds the libraries and the quorvel command, then shows the work stream.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh g++ cmake ninja-build
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DQV_TESTS=OFF >/dev/null
cmake --build build/release --target quorvel Quorvel250_1
build/release/host/quorvel show "${1:-WORKSTREAM}" "${@:2}"
