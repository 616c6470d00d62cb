#!/usr/bin/env bash
# Installs what is missing, builds everything with warnings as errors, and runs the whole
# test suite; exits non-zero on any failure. Window tests need no display.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${TAVOKO_BUILD_DIR:-$root/build-test}
"$root/scripts/deps.sh"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAVOKO_WERROR=ON \
      -DTAVOKO_BUILD_TESTS=ON >/dev/null
cmake --build "$build" -j"$(nproc)"
export QT_QPA_PLATFORM=offscreen
cd "$build"
ctest --output-on-failure -j"$(nproc)"
