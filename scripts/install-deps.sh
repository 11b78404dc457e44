#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Zorbly need.
# Nothing is installed (and apt is not even asked) when every package is present.
set -euo pipefail

packages=(
  cmake ninja-build g++ clang pkg-config
  qt6-base-dev qt6-base-private-dev qt6-multimedia-dev qt6-svg-dev libqt6svg6
  libgl-dev
  libsndfile1-dev libfontconfig-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-liberation fonts-dejavu-core
  pulseaudio pulseaudio-utils
  xvfb x11-utils openbox
  dbus at-spi2-core python3-pyatspi
  sox libc-l10n
  desktop-file-utils appstream dpkg-dev file lintian debhelper po4a
  weston qt6-wayland
  qt6-l10n-tools qt6-tools-dev
)
# `install-deps.sh monkey`: also what the random-input run needs.
if [ "${1:-}" = monkey ]; then
  packages+=(xdotool dbus)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q '^install ok installed$'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  sudo=()
else
  sudo=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -q
"${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
