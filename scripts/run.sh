#!/usr/bin/env bash
# Installs what is missing, builds, and opens the course window on the shipped course data.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh"
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$root/build" --target tavoko -j"$(nproc)"
cd "$root/build/data"
exec "$root/build/app/tavoko"
