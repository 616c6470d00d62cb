#!/usr/bin/env bash
# clang-tidy with the checked-in .clang-tidy over every source the test build compiles;
# any finding fails. Uses the test build's compile commands (builds them when missing).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${TAVOKO_BUILD_DIR:-$root/build-test}
"$root/scripts/deps.sh" clang-tidy
if [ ! -f "$build/compile_commands.json" ]; then
  cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAVOKO_WERROR=ON \
        -DTAVOKO_BUILD_TESTS=ON >/dev/null
fi
# The generated sources (course sums, moc files) must exist for the sources to parse.
cmake --build "$build" -j"$(nproc)" >/dev/null
folders="app|controls|dictionary|exercises|lessons|lookup|overview|platform|progress|quiz|review|screenshots|speech|text|tools|typing|tests"
log=$(mktemp)
trap 'rm -f "$log"' EXIT
status=0
run-clang-tidy -quiet -p "$build" -j "$(nproc)" "^$root/($folders)/" >"$log" 2>&1 || status=$?
findings=$(sed 's/\x1b\[[0-9;]*m//g' "$log" | grep -E '^/.*: (warning|error): ' | sort -u || true)
if [ -n "$findings" ] || [ "$status" -ne 0 ]; then
  echo "$findings"
  [ -n "$findings" ] || tail -n 30 "$log"
  echo "clang-tidy: findings above" >&2
  exit 1
fi
echo "clang-tidy: no findings"
