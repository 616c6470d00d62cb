#!/usr/bin/env bash
# Installs what is missing, builds everything with AddressSanitizer and
# UndefinedBehaviorSanitizer (warnings as errors), and runs the whole test suite under
# them with leak detection; exits non-zero on any failure or sanitizer report.
# clang by default: GCC 12 warns falsely inside <regex> when sanitizing, which -Werror
# turns into a failed build. Another compiler: SANITIZE_CXX=g++.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${TAVOKO_ASAN_BUILD_DIR:-$root/build-asan}
cxx=${SANITIZE_CXX:-clang++}
"$root/scripts/deps.sh" clang libclang-rt-dev
cmake -S "$root" -B "$build" -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DTAVOKO_SANITIZE=ON -DTAVOKO_BUILD_TESTS=ON -DTAVOKO_WERROR=ON >/dev/null
cmake --build "$build" -j"$(nproc)"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1:check_initialization_order=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
cd "$build"
ctest --output-on-failure -j"$(nproc)"
