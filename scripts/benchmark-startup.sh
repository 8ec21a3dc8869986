#!/usr/bin/env bash
# Measures how fast the game's first window (the start screen) is mapped after launch, next to a
# bare Qt window, and the game's resident memory 3 seconds after start, under Xvfb with no window
# manager.
#   benchmark-startup.sh [runs]   (build first: scripts/build.sh build)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-7}
display=":$((500 + RANDOM % 400))"
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true' EXIT
export DISPLAY=$display
sleep 0.5
cd "$top/build"

# Milliseconds from launch until a window of the program is mapped; the program is then ended.
mapped_after() {
  local start end pid
  start=$(date +%s%N)
  "$@" >/dev/null 2>&1 &
  pid=$!
  # xdotool's own --sync polls only twice a second: poll far more often.
  until xdotool search --onlyvisible --pid "$pid" >/dev/null 2>&1; do sleep 0.002; done
  end=$(date +%s%N)
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null || true
  echo $(((end - start) / 1000000))
}

median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2}'; }

bare=() game=()
for _ in $(seq "$runs"); do
  bare+=("$(mapped_after ./tests/bare_window)")
  game+=("$(mapped_after ./vantrice)")
done
bare_median=$(printf '%s\n' "${bare[@]}" | median)
game_median=$(printf '%s\n' "${game[@]}" | median)

resident_after_3s() {
  local pid rss
  "$@" >/dev/null 2>&1 &
  pid=$!
  sleep 3
  rss=$(awk '/VmRSS/ {print $2}' "/proc/$pid/status")
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  echo "$rss"
}
bare_rss=$(resident_after_3s ./tests/bare_window)

./vantrice >/dev/null 2>&1 &
pid=$!
sleep 3
rss=$(awk '/VmRSS/ {print $2}' "/proc/$pid/status")
cpu_before=$(awk '{print $14 + $15}' "/proc/$pid/stat")
sleep 5
cpu_after=$(awk '{print $14 + $15}' "/proc/$pid/stat")
kill "$pid"
wait "$pid" 2>/dev/null || true

echo "bare Qt window mapped after: ${bare_median} ms (median of $runs: ${bare[*]})"
echo "game window mapped after:    ${game_median} ms (median of $runs: ${game[*]})"
awk -v g="$game_median" -v b="$bare_median" 'BEGIN {printf "ratio: %.2f\n", g / b}'
awk -v r="$rss" -v b="$bare_rss" 'BEGIN {printf "resident memory 3 s after start: game %.1f MiB, bare Qt window %.1f MiB\n", r / 1024, b / 1024}'
echo "game CPU over 5 s with no input (the start screen's slide show runs): $((cpu_after - cpu_before)) clock ticks"
