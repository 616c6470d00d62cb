#!/usr/bin/env bash
# Under a virtual X server with the accessibility bus: starts the program in its data
# directory and checks with accessibility_check.py what a screen reader finds and can do.
#   ./scripts/accessibility_check.sh [BUILD_DIR]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

if [ "${1:-}" = "--inside-session" ]; then
  build=$2
  cd "$build/data"
  export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
  /usr/libexec/at-spi-bus-launcher --launch-immediately &
  bus=$!
  # A data home of its own: no progress or window size of the learner's comes in.
  XDG_DATA_HOME=$(mktemp -d)
  export XDG_DATA_HOME
  "$build/app/tavoko" &
  pid=$!
  trap 'kill $pid $bus 2>/dev/null || true; rm -rf "$XDG_DATA_HOME"' EXIT
  /usr/bin/python3 "$root/scripts/accessibility_check.py"
  kill $pid
  wait $pid 2>/dev/null || true
  # Again on a dark desktop theme.
  QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark "$build/app/tavoko" &
  pid=$!
  /usr/bin/python3 "$root/scripts/accessibility_check.py" --dark
  exit
fi
build=$(realpath -m "${1:-$root/build}")
"$root/scripts/deps.sh" xvfb xauth dbus-x11 at-spi2-core python3-pyatspi xdotool x11-apps \
  qt6-gtk-platformtheme
cmake -S "$root" -B "$build" >/dev/null
cmake --build "$build" --target tavoko -j"$(nproc)" >/dev/null
xvfb-run -a -s "-screen 0 1024x768x24" \
  dbus-launch --exit-with-session "$0" --inside-session "$build"
