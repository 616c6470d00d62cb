#!/usr/bin/env bash
# Installs what is missing, builds the libFuzzer targets with clang and runs each one for a
# fixed, seeded number of inputs on a copy of its seed corpus, so a loaded machine does the
# same work, only slower. Prints every target's executions; exits non-zero when any target
# finds a fault.
#   FUZZ_RUNS   inputs per target (default 20000)
#   FUZZ_TIME   seconds per target at most, a guard against a hang (default 300)
#   TAVOKO_FUZZ_BUILD_DIR   build folder (default <repo>/build-fuzz)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${TAVOKO_FUZZ_BUILD_DIR:-$root/build-fuzz}
runs_per_target=${FUZZ_RUNS:-20000}
seconds=${FUZZ_TIME:-300}

# The root project needs Qt to configure even though the fuzz targets link none of it.
"$root/scripts/deps.sh" clang libclang-rt-dev ninja-build

generator=()
[ -f "$build/CMakeCache.txt" ] || generator=(-G Ninja)
CC=clang CXX=clang++ cmake -S "$root" -B "$build" "${generator[@]}" -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAVOKO_FUZZ=ON -DTAVOKO_BUILD_TESTS=OFF -DTAVOKO_WERROR=ON >/dev/null
cmake --build "$build" --target tavoko_fuzzers -j"$(nproc)"

runs="$build/fuzz-runs"
rm -rf "$runs"
failed=()
for seeds in "$root"/fuzz/corpus/*/; do
  name=$(basename "$seeds")
  work="$runs/$name"
  mkdir -p "$work/corpus" "$work/artifacts"
  cp "$seeds"* "$work/corpus/"
  status=0
  TMPDIR="$work" "$build/fuzz/fuzz_$name" -seed=1 -runs="$runs_per_target" -max_total_time="$seconds" -max_len=4096 -timeout=10 \
    -print_final_stats=1 -artifact_prefix="$work/artifacts/" "$work/corpus" \
    >"$work/log.txt" 2>&1 || status=$?
  execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/log.txt")
  if [ "$status" -eq 0 ]; then
    printf '%-20s %12s executions\n' "$name" "${execs:-?}"
  else
    printf '%-20s FAILED (exit %d); log: %s\n' "$name" "$status" "$work/log.txt"
    grep -E 'ERROR|invariant failed|runtime error|Test unit written' "$work/log.txt" | head -n 5 || true
    failed+=("$name")
  fi
done

if [ ${#failed[@]} -gt 0 ]; then
  echo "Fuzz targets that failed: ${failed[*]}"
  exit 1
fi
