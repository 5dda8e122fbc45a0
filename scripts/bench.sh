#!/usr/bin/env bash
# Builds and runs the benchmark of bench/, then prints one table:
#   drive TYPE        one complete drive with SIZE components, against the
#                     time of writing its ITEMS tokens and its incidence into
#                     ready buffers (the reference); ns/item per token
#   residual ...      one residual evaluation of a procedure call over ITEMS
#                     argument values (an array of SIZE elements and two
#                     scalars), with its inputs unchanged (no call) and after
#                     an input changed (one call of an entry that returns at
#                     once, against the unchanged case); ns/item per value
# Extra arguments go to the benchmark (as --benchmark_filter=WORKSTREAM).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh g++ cmake ninja-build libbenchmark-dev
cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DQV_TESTS=OFF >/dev/null
cmake --build build/bench --target drive_bench >/dev/null
build/bench/bench/drive_bench --benchmark_format=csv "$@" 2>/dev/null | awk -F, '
  function unquote(s) { gsub(/"/, "", s); return s }
  # With nothing written there is no ratio to give.
  function row(what, size, items, t, ref) {
    printf "%-34s %6s %7d %12.0f %15s %8s %9s\n", what, size, items, t,
           (ref > 0 ? sprintf("%.1f", ref) : "-"), (ref > 0 && items > 0 ? sprintf("%.1f", t / ref) : "-"),
           (items > 0 ? sprintf("%.1f", t / items) : "-")
  }
  /^name,/ { for (i = 1; i <= NF; i++) column[unquote($i)] = i; next }
  column["name"] && NF > 4 {
    n = split(unquote($column["name"]), part, "/")
    kind = part[1]; key = (n == 3 ? part[2] "/" part[3] : part[2])
    group = (kind == "Write" ? "Drive" : kind) SUBSEP key
    if (!(group in seen)) { seen[group] = 1; order[++count] = group }
    if (unquote($column["error_occurred"]) == "true") { failed[key] = unquote($column["error_message"]); next }
    ns = $column["real_time"]; unit = $column["time_unit"]
    if (unit == "us") ns *= 1e3; else if (unit == "ms") ns *= 1e6; else if (unit == "s") ns *= 1e9
    took[kind, key] = ns
    items[kind, key] = $column["items"]
  }
  END {
    printf "%-34s %6s %7s %12s %15s %8s %9s\n", "benchmark", "size", "items", "time (ns)", "reference (ns)", "ratio",
           "ns/item"
    for (k = 1; k <= count; k++) {
      split(order[k], part, SUBSEP); kind = part[1]; key = part[2]
      if (kind == "Drive") {
        split(key, tk, "/")
        if (key in failed) { printf "%-34s %6s  failed: %s\n", "drive " tk[1], tk[2], failed[key]; continue }
        row("drive " tk[1], tk[2], items["Drive", key], took["Drive", key], took["Write", key])
      } else if (kind == "ResidualUnchanged") {
        row("residual, inputs unchanged", key, items[kind, key], took[kind, key], 0)
      } else if (kind == "ResidualChanged") {
        row("residual, one call", key, items[kind, key], took[kind, key], took["ResidualUnchanged", key])
      }
    }
  }'
