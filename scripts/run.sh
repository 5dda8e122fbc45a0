#!/usr/bin/env bash
# Builds the libraries and the quorvel command (build/release/host/quorvel),
# then runs it: `scripts/run.sh TYPE [OPTION]...` shows a type (the work
# stream when none is given), and `scripts/run.sh COMMAND [ARGUMENT]...`
# passes any command of quorvel through (list, types, show, help, version).
#
# Runs from any folder: the command runs in the folder it was called from,
# so the paths it is given are the caller's. Its standard output is the
# command's alone: what the build says goes to standard error, and nothing
# when there is nothing to build, so the output can be piped or saved.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$top/build/release

"$top/scripts/deps.sh" g++ cmake ninja-build >&2
# Configured once; the build configures itself again when the build files
# change.
[ -f "$build/build.ninja" ] ||
  cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQV_TESTS=OFF >/dev/null
# The build tool's lines that say it had nothing to do are left out.
cmake --build "$build" --target quorvel Quorvel250_1 2>&1 |
  sed -u -e '/^\[0\/[0-9]*\] Re-checking globbed directories\.\.\.$/d' -e '/^ninja: no work to do\.$/d' >&2

case "${1:-}" in
  list | types | show | help | version | -*) exec "$build/host/quorvel" "$@" ;;
  *) exec "$build/host/quorvel" show "${1:-WORKSTREAM}" "${@:2}" ;;
esac
