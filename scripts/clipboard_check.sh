#!/usr/bin/env bash
# Under a real X server: types "^c^s" into the typing pad with real key events, presses
# "Kopiu", and reads the clipboard back with another program. Expects "ĉŝ".
#   ./scripts/clipboard_check.sh [BUILD_DIR]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

run_check() {
  cd "$build/data"
  "$build/app/tavoko" &
  local pid=$!
  trap 'kill $pid 2>/dev/null || true' RETURN
  local win=""
  for _ in $(seq 50); do
    win=$(xdotool search --name "Tavoko \(Portugala Lingvo\)" 2>/dev/null | head -1) && [ -n "$win" ] && break
    sleep 0.2
  done
  [ -n "$win" ] || { echo "the window did not appear"; return 1; }
  eval "$(xdotool getwindowgeometry --shell "$win")"
  # The "Tajpilo" tab, then the pad, then the keys, then "Kopiu".
  xdotool mousemove $((X + 515)) $((Y + 12)) click 1
  sleep 0.3
  xdotool mousemove $((X + 270)) $((Y + 220)) click 1
  xdotool type --delay 60 '^c^s'
  sleep 0.3
  xdotool mousemove $((X + 510)) $((Y + 58)) click 1
  sleep 0.5
  local got
  got=$(xclip -o -selection clipboard)
  echo "clipboard: $got"
  [ "$got" = "ĉŝ" ]
}
if [ "${1:-}" = "--inside-x" ]; then
  build=$2
  run_check
  exit
fi
build=${1:-$root/build}
"$root/scripts/deps.sh" xvfb xauth xdotool xclip
cmake -S "$root" -B "$build" >/dev/null
cmake --build "$build" --target tavoko -j"$(nproc)" >/dev/null
xvfb-run -a -s "-screen 0 1024x768x24" "$0" --inside-x "$build"
echo "clipboard check passed"
