#!/usr/bin/env bash
# Times how the board paints at 1920x1080 under Xvfb with no window manager: full repaints of the
# board and of a bare widget that only fills itself, in the same run, and the ticks of the dice's
# reveal from the tick to the end of its paint.
#   benchmark-paint.sh [repaints] [WxH]   (build first: scripts/build.sh build)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
repaints=${1:-200}
size=${2:-1920x1080}
# Xvfb picks a free display itself and tells its number.
exec 3< <(Xvfb -displayfd 1 -screen 0 "${size}x24" -nolisten tcp 2>/dev/null)
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true' EXIT
read -r display <&3
cd "$top/build"
DISPLAY=":$display" QT_QPA_PLATFORM=xcb VANTRICE_SIZE=$size ./tests/paint_benchmark "$repaints"
