#!/usr/bin/env bash
# Prints what the last run of scripts/test.sh took: each stage's wall time,
# then the 20 slowest compilations of the build folders (from each build's
# own log, the latest run of each step; a compilation the cache served takes
# next to nothing).
set -euo pipefail
cd "$(dirname "$0")/.."
times=${QV_STAGE_TIMES:-build/stage-times.txt}
if [ -s "$times" ]; then
  echo "stage times"
  cat "$times"
fi
logs=(build/*/.ninja_log)
[ -e "${logs[0]}" ] || exit 0
echo "slowest compilations (seconds, build, output)"
for log in "${logs[@]}"; do
  awk -v build="$(basename "$(dirname "$log")")" '
    !/^#/ && $4 ~ /\.(o|obj)$/ { took[$4] = ($2 - $1) / 1000 }
    END { for (out in took) printf "%8.1f  %-9s %s\n", took[out], build, out }' "$log"
done | sort -rn | awk 'NR <= 20'  # reads to the end: head would leave sort a broken pipe
