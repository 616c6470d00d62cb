#!/usr/bin/env bash
# Every C++ source of the tree formatted as the root .clang-format says; exits non-zero
# and names the files that are not.
set -euo pipefail
cd "$(dirname "$0")/.."
"./scripts/deps.sh" clang-format
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror
echo "formatting checked"
