#!/usr/bin/env bash
# Installs the Debian packages the build, the program and the tests need, when missing.
set -euo pipefail

packages=(build-essential cmake pkg-config qt6-base-dev qt6-base-dev-tools libgl-dev
          googletest libgtest-dev libgmock-dev libbenchmark-dev fonts-dejavu-core
          qt6-qpa-plugins libsqlite3-dev sqlite3 libespeak-ng-dev espeak-ng-data
          qt6-multimedia-dev libhunspell-dev hunspell-pt-br pulseaudio pulseaudio-utils
          qt6-translations-l10n qt6-charts-dev libqt6opengl6-dev)
packages+=("$@")

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  sudo=()
elif command -v sudo >/dev/null 2>&1; then
  sudo=(sudo)
else
  # A fresh Debian whose root has a password has no sudo: say what root is to run.
  {
    echo "Missing Debian packages: ${missing[*]}"
    echo "Installing them needs root, and sudo is not installed. As root (after \"su -\"), run:"
    echo
    echo "  apt-get update && apt-get install -y --no-install-recommends ${missing[*]}"
    echo
    echo "then run this command again."
  } >&2
  exit 1
fi
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
