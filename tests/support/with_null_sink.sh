#!/usr/bin/env bash
# Runs a command beside a sound server of its own: PulseAudio with a runtime folder no one
# else uses and one null sink, whose monitor the command can record as "null.monitor".
set -euo pipefail
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
trap 'pactl exit >/dev/null 2>&1 || true; rm -rf "$XDG_RUNTIME_DIR"' EXIT
pulseaudio --daemonize --exit-idle-time=-1 -n --load=module-null-sink \
           --load=module-native-protocol-unix 2>/dev/null
for _ in $(seq 50); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done
pactl info >/dev/null
"$@"
