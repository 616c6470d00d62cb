#!/usr/bin/env bash
# Installs the built package, starts "tavoko" from another directory under a real X
# server, and checks that the course window came up without an error box; then removes
# the package again. Needs root (or sudo).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
deb=${1:-$(ls "$root"/build-package/tavoko_*.deb | head -1)}
if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get install -y -qq xvfb xauth x11-utils "$deb" >/dev/null
windows=$(cd / && xvfb-run -a sh -c 'tavoko & sleep 5; xwininfo -root -tree; kill $!' 2>/dev/null)
"${sudo[@]}" apt-get remove -y -qq tavoko >/dev/null
# The window's class shows the program is up; a box titled with the application title
# would be an error report.
grep -q '("tavoko" "tavoko")' <<<"$windows" || { echo "tavoko: no window" >&2; exit 1; }
if grep -q '"Tavoko - Brelunda"' <<<"$windows"; then echo "tavoko: error box at start" >&2; exit 1; fi
echo "installed package starts cleanly"
