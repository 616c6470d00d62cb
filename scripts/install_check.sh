#!/usr/bin/env bash
# Installs the built package, starts "tavoko" from another directory under a real X
# server, and checks that the course window comes up without an error box; the package is
# removed again whatever happens. Needs root (or sudo).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

if [ "${1:-}" = "--inside-x" ]; then
  # Polls for the window instead of waiting a fixed time: the class shows the program is
  # up; a box titled with the application title would be an error report.
  (cd / && exec tavoko) &
  pid=$!
  trap 'kill $pid 2>/dev/null || true' EXIT
  for _ in $(seq 100); do
    windows=$(xwininfo -root -tree 2>/dev/null || true)
    if grep -q '("tavoko" "tavoko")' <<<"$windows"; then
      sleep 0.5  # an error box would open right after the window
      windows=$(xwininfo -root -tree)
      if grep -q '"Tavoko - Brelunda"' <<<"$windows"; then echo "tavoko: error box at start" >&2; exit 1; fi
      echo "installed package starts cleanly"
      exit 0
    fi
    kill -0 $pid 2>/dev/null || { echo "tavoko: ended before its window appeared" >&2; exit 1; }
    sleep 0.1
  done
  echo "tavoko: no window" >&2
  exit 1
fi

deb=${1:-$(ls "$root"/build-package/tavoko_*.deb | head -1)}
if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi
export DEBIAN_FRONTEND=noninteractive

trap '"${sudo[@]}" apt-get remove -y -qq tavoko >/dev/null 2>&1 || true' EXIT
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq xvfb xauth x11-utils "$deb" >/dev/null
xvfb-run -a "$0" --inside-x
