#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, run and be tested, when missing.
set -euo pipefail

# The sound server check needs pulseaudio, pulseaudio-utils (parec) and sox; the window tests
# need xprop (x11-utils) and the X calls that keep a window out of the task bar (libxcb1-dev); the
# match benchmark reads the screen with ImageMagick.
packages=(g++ cmake ninja-build qt6-base-dev libsdl2-dev libxcb1-dev libgtest-dev fonts-liberation
  espeak-ng xvfb xdotool x11-utils pulseaudio pulseaudio-utils sox imagemagick)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
[ "$(id -u)" -ne 0 ] && sudo=(sudo)
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq "${missing[@]}"
