#!/usr/bin/env bash
# Under a virtual X server with the accessibility bus: types "^c^s" into the typing pad
# with real key events, presses "Kopiu", and reads the clipboard back with another program.
# Expects "ĉŝ". clipboard_check.py finds the controls on the bus and waits for each step.
#   ./scripts/clipboard_check.sh [BUILD_DIR]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

if [ "${1:-}" = "--inside-session" ]; then
  build=$2
  cd "$build/data"
  export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
  /usr/libexec/at-spi-bus-launcher --launch-immediately &
  bus=$!
  "$build/app/tavoko" &
  pid=$!
  trap 'kill $pid $bus 2>/dev/null || true' EXIT
  /usr/bin/python3 "$root/scripts/clipboard_check.py"
  exit
fi
build=$(realpath -m "${1:-$root/build}")
"$root/scripts/deps.sh" xvfb xauth xdotool xclip dbus-x11 at-spi2-core python3-pyatspi
cmake -S "$root" -B "$build" >/dev/null
cmake --build "$build" --target tavoko -j"$(nproc)" >/dev/null
xvfb-run -a -s "-screen 0 1024x768x24" \
  dbus-launch --exit-with-session "$0" --inside-session "$build"
echo "clipboard check passed"
