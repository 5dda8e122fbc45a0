#!/usr/bin/env bash
# Runs every fuzz target for SECONDS each (default 300), all at once, over its
# seed corpus in tests/fuzz/corpus. With clang's libFuzzer the targets are
# built in build/fuzz with coverage and the sanitizers; without it, the
# native build's targets run on the plain random driver. New inputs and
# reproducers of a failure are kept in the build tree's corpus directories.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-300}
. scripts/build-env.sh

has_libfuzzer() {
  command -v clang++ >/dev/null || return 1
  local dir; dir=$(mktemp -d)
  printf '#include <cstddef>\n#include <cstdint>\nextern "C" int LLVMFuzzerTestOneInput(const uint8_t*, size_t) { return 0; }\n' \
    >"$dir/t.cpp"
  clang++ -fsanitize=fuzzer "$dir/t.cpp" -o "$dir/t" 2>/dev/null
  local ok=$?
  rm -rf "$dir"
  return $ok
}

if has_libfuzzer; then
  build=build/fuzz
  CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja "${QV_FUZZ_CONFIG[@]}" >/dev/null
else
  echo "fuzz: no libFuzzer here; running the plain random driver"
  build=build/native
  cmake -S . -B "$build" -G Ninja "${QV_NATIVE_CONFIG[@]}" >/dev/null
fi
cmake --build "$build" -j "$QV_JOBS" --target fuzz_targets

pids=() names=()
for source in tests/fuzz/*_fuzz.cpp; do
  name=$(basename "$source" _fuzz.cpp)
  work="$build/tests/fuzz/corpus/$name"
  mkdir -p "$work"
  # Longer inputs than the drivers' default of 4096 bytes where a target's
  # bounds lie past it, as tests/fuzz/CMakeLists.txt gives ctest: the import
  # reader stops after 1024 descriptors of 20 bytes each.
  flags=()
  if [[ $name == image_headers ]]; then flags=(-max_len=65536); fi
  "$build/tests/fuzz/fuzz_$name" -max_total_time="$seconds" "${flags[@]}" -artifact_prefix="$work/" \
    "$work" "tests/fuzz/corpus/$name" >"$build/tests/fuzz/$name.log" 2>&1 &
  pids+=($!) names+=("$name")
done
failed=0
for k in "${!pids[@]}"; do
  if wait "${pids[$k]}"; then
    echo "fuzz: ${names[$k]} passed"
  else
    echo "fuzz: ${names[$k]} FAILED; see $build/tests/fuzz/${names[$k]}.log"
    tail -n 30 "$build/tests/fuzz/${names[$k]}.log"
    failed=1
  fi
done
exit $failed
