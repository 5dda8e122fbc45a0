#!/usr/bin/env bash
# Builds and runs the drive benchmark, then prints one table: per exported
# type and component count, the time of one complete drive, the time of
# writing the same tokens and incidence into ready buffers, and their ratio.
# Extra arguments go to the benchmark (as --benchmark_filter=WORKSTREAM).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh g++ cmake ninja-build libbenchmark-dev
cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DQV_TESTS=OFF >/dev/null
cmake --build build/bench --target drive_bench >/dev/null
build/bench/bench/drive_bench --benchmark_format=csv "$@" 2>/dev/null | awk -F, '
  function unquote(s) { gsub(/"/, "", s); return s }
  /^name,/ { for (i = 1; i <= NF; i++) column[unquote($i)] = i; next }
  column["name"] && NF > 4 {
    split(unquote($column["name"]), part, "/")
    key = part[2] "/" part[3]
    if (!(key in seen)) { seen[key] = 1; order[++n] = key }
    if (unquote($column["error_occurred"]) == "true") { failed[key] = unquote($column["error_message"]); next }
    ns = $column["real_time"]; unit = $column["time_unit"]
    if (unit == "us") ns *= 1e3; else if (unit == "ms") ns *= 1e6; else if (unit == "s") ns *= 1e9
    took[part[1], key] = ns
    if (part[1] == "Drive") { tokens[key] = $column["tokens"]; entries[key] = $column["entries"] }
  }
  END {
    printf "%-24s %10s %8s %8s %14s %12s %10s\n", "type", "components", "tokens", "entries", "drive (ns)", "write (ns)", "ratio"
    for (k = 1; k <= n; k++) {
      key = order[k]; split(key, part, "/")
      if (key in failed) { printf "%-24s %10s  failed: %s\n", part[1], part[2], failed[key]; continue }
      d = took["Drive", key]; w = took["Write", key]
      printf "%-24s %10s %8d %8d %14.0f %12.1f %10s\n", part[1], part[2], tokens[key], entries[key], d, w,
             (w > 0 ? sprintf("%.0f", d / w) : "-")
    }
  }'
