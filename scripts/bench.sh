#!/usr/bin/env bash
# Builds and runs the benchmark of bench/, then prints one table, every time
# the processor time of one run:
#   drive TYPE        one complete drive with SIZE components (types without
#                     a component list once), against the time of writing its
#                     ITEMS tokens and its incidence into ready buffers (the
#                     reference); ns/item per token; then the assignment
#                     rounds, the counting pass, the expression pass and the
#                     host's checks apart, and counting over expression
#   count TYPE.COUNT  a first drive of the type with its count parameter at
#                     SIZE (ITEMS sub-models or terms), the session made and
#                     dropped outside the time; ns/item per item
#   residual ...      one residual evaluation of a procedure call over ITEMS
#                     argument values (an array of SIZE elements and two
#                     scalars): with its inputs unchanged (no call) against
#                     comparing ITEMS values with a block, and after an input
#                     changed (one call of an entry that returns at once)
#                     against the unchanged case; ns/item per value
#   imports           the DLLs a PE image of SIZE MiB and 96 sections imports,
#                     its import table running on to the file's end, read
#                     through the opened file as after a refused load (ITEMS
#                     names); ns/item per name
# and after it the goals, each row that misses one named:
#   growth   time from one size to the next grows no more than 1.1 times as
#            the tokens do
#   token    at most 300 ns per token at 100 and 1000 components (1000 tokens
#            or more)
#   flash3   PROPS_FLASH3 with 1000 components in under a second
#   count    the counting pass takes at most half the expression pass
#   counts   each count's first drive in under 10 s, its time growing less
#            than 3 times as its size from a tenth of it (a walk of the tree
#            per sub-model made grows 100 times)
#   residual unchanged inputs cost at most twice the comparison
#   imports  a refused DLL's imports read in under 0.1 s
# Run it pinned to one core (taskset -c 5 scripts/bench.sh). Extra arguments
# go to the benchmark (as --benchmark_filter=WORKSTREAM).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh g++ cmake ninja-build libbenchmark-dev
cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DQV_TESTS=OFF >/dev/null
cmake --build build/bench --target drive_bench >/dev/null
build/bench/bench/drive_bench --benchmark_format=csv "$@" 2>/dev/null | awk -F, '
  function unquote(s) { gsub(/"/, "", s); return s }
  function ns(value, unit) {
    if (unit == "us") return value * 1e3
    if (unit == "ms") return value * 1e6
    if (unit == "s") return value * 1e9
    return value
  }
  function fixed(x, digits) { return sprintf("%." digits "f", x) }
  function miss(goal, text) { missed[goal] = missed[goal] "\n  " text; ++misses[goal] }
  /^name,/ { for (i = 1; i <= NF; i++) column[unquote($i)] = i; next }
  column["name"] && NF > 4 {
    name = unquote($column["name"]); sub(/\/iterations:[0-9]+$/, "", name)
    n = split(name, part, "/")
    kind = part[1]; key = (n == 3 ? part[2] "/" part[3] : part[2])
    group = (kind == "Write" ? "Drive" : kind) SUBSEP key
    if (!(group in seen)) { seen[group] = 1; order[++count] = group }
    if (unquote($column["error_occurred"]) == "true") { failed[key] = unquote($column["error_message"]); next }
    took[kind, key] = ns($column["cpu_time"], $column["time_unit"])
    items[kind, key] = $column["items"]
    for (p = 1; p <= 4; p++) pass[kind, key, p] = $column[passName[p] "_ns"]
  }
  BEGIN { passName[1] = "assignments"; passName[2] = "counting"; passName[3] = "expressions"; passName[4] = "checks" }
  END {
    printf "%-32s %5s %7s %12s %10s %7s %8s %11s %11s %11s %11s %6s\n", "benchmark", "size", "items", "time (ns)",
           "reference", "ratio", "ns/item", "assignments", "counting", "expressions", "checks", "c/e"
    for (k = 1; k <= count; k++) {
      split(order[k], part, SUBSEP); kind = part[1]; key = part[2]
      if (kind == "Drive") {
        split(key, tk, "/"); type = tk[1]; size = tk[2]
        if (key in failed) { printf "%-32s %5s  failed: %s\n", "drive " type, size, failed[key]; continue }
        t = took["Drive", key]; ref = took["Write", key]; tokens = items["Drive", key]
        c = pass["Drive", key, 2]; e = pass["Drive", key, 3]
        printf "%-32s %5s %7d %12.0f %10s %7s %8s %11.0f %11.0f %11.0f %11.0f %6s\n", "drive " type, size, tokens, t,
               (ref > 0 ? fixed(ref, 0) : "-"), (ref > 0 && tokens > 0 ? fixed(t / ref, 1) : "-"),
               (tokens > 0 ? fixed(t / tokens, 1) : "-"), pass["Drive", key, 1], c, e, pass["Drive", key, 4],
               (e > 0 ? fixed(c / e, 2) : "-")
        if (tokens > 0 && e > 0 && c > 0.5 * e) miss("count", type "/" size ": counting " fixed(c / e, 2) " of expression")
        if (tokens >= 1000 && size >= 100 && t / tokens > 300)
          miss("token", type "/" size ": " fixed(t / tokens, 0) " ns per token")
        if (type == "PROPS_FLASH3" && size == 1000 && t >= 1e9) miss("flash3", type "/1000: " fixed(t / 1e9, 2) " s")
        previous = type "/" (size / 10)
        if (tokens > 0 && (("Drive", previous) in took) && items["Drive", previous] > 0) {
          growth = (t / took["Drive", previous]) / (tokens / items["Drive", previous])
          if (growth > 1.1) miss("growth", type " " size / 10 "->" size ": time grows " fixed(growth, 2) " times as the tokens")
        }
      } else if (kind == "Count") {
        split(key, tk, "/"); counted = tk[1]; size = tk[2]
        if (key in failed) { printf "%-32s %5s  failed: %s\n", "count " counted, size, failed[key]; continue }
        t = took[kind, key]
        printf "%-32s %5s %7d %12.0f %10s %7s %8s %11.0f %11.0f %11.0f %11.0f\n", "count " counted, size, items[kind, key], t,
               "-", "-", fixed(t / items[kind, key], 0), pass[kind, key, 1], pass[kind, key, 2], pass[kind, key, 3],
               pass[kind, key, 4]
        if (t >= 10e9) miss("counts", counted "/" size ": " fixed(t / 1e9, 1) " s")
        previous = counted "/" (size / 10)
        if (((kind, previous) in took) && took[kind, previous] > 0 && t / took[kind, previous] > 30)
          miss("counts", counted " " size / 10 "->" size ": time grows " fixed(t / took[kind, previous] / 10, 2) " times as the size")
      } else if (kind == "ResidualUnchanged") {
        ref = took["CompareBlock", key]
        printf "%-32s %5s %7d %12.0f %10s %7s %8s\n", "residual, inputs unchanged", key, items[kind, key],
               took[kind, key], fixed(ref, 0), fixed(took[kind, key] / ref, 1), fixed(took[kind, key] / items[kind, key], 1)
        if (took[kind, key] > 2 * ref) miss("residual", key " values: " fixed(took[kind, key] / ref, 1) " times the comparison")
      } else if (kind == "ResidualChanged") {
        ref = took["ResidualUnchanged", key]
        printf "%-32s %5s %7d %12.0f %10s %7s %8s\n", "residual, one call", key, items[kind, key], took[kind, key],
               fixed(ref, 0), fixed(took[kind, key] / ref, 1), fixed(took[kind, key] / items[kind, key], 1)
      } else if (kind == "Imports") {
        if (key in failed) { printf "%-32s %5s  failed: %s\n", "imports", key, failed[key]; continue }
        t = took[kind, key]
        printf "%-32s %5s %7d %12.0f %10s %7s %8s\n", "imports", key, items[kind, key], t, "-", "-",
               (items[kind, key] > 0 ? fixed(t / items[kind, key], 0) : "-")
        if (t >= 1e8) miss("imports", key " MiB: " fixed(t / 1e6, 0) " ms")
      }
    }
    split("growth token flash3 count counts residual imports", goals, " ")
    print ""
    for (g = 1; g <= 7; g++)
      printf "goal %-8s %s%s\n", goals[g], (misses[goals[g]] ? "missed by " misses[goals[g]] " rows:" : "met"),
             missed[goals[g]]
  }'
