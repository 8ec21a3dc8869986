#!/usr/bin/env bash
# Starts the game under a virtual X display, plays the given xdotool steps and saves a
# screenshot, to look at the game as a player sees it. Build first (scripts/run-game.sh or
# scripts/build.sh build).
#   play-under-xvfb.sh <width>x<height> <shot.png> [xdotool step ...]
# Each step is one xdotool command line, e.g. "key Return", "mousemove 500 400 click 1",
# "sleep 2". Set DPI=120 for another number of twips per pixel.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
size=$1
shot=$(realpath -m "$2")
shift 2
# shellcheck source=../tests/xvfb/start-xvfb.sh
source "$top/tests/xvfb/start-xvfb.sh"
xvfb=""
game=""
trap 'kill $game $xvfb 2>/dev/null || true' EXIT
start_xvfb "$size" -dpi "${DPI:-96}"
cd "$top/build"
./vantrice >/dev/null 2>&1 &
game=$!
sleep "${WAIT:-2}"
for step in "$@"; do
  # shellcheck disable=SC2086
  xdotool $step
done
sleep 0.3
"$top/build/tests/screenshot" "$shot"
echo "saved $shot"
