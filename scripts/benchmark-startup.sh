#!/usr/bin/env bash
# Measures the game next to a bare Qt window, in one run, under Xvfb with no window manager and,
# when pulseaudio is installed, a private PulseAudio daemon with a null sink (so the music really
# plays): how fast the start screen is mapped after launch, how fast Enter shows the board, the
# resident memory and the CPU time on the start screen and on the board, music on and off.
#   benchmark-startup.sh [runs]   (build first: scripts/build.sh build)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-7}
# shellcheck source=benchmark-setup.sh
source "$top/scripts/benchmark-setup.sh"

# The game with the music option off.
game_copy "$work/quiet" No Normale

now() { date +%s%N; }
# Waits until a window of the process (named as given, if given) is mapped; prints its id.
wait_window() {
  local name=()
  [ -n "${2:-}" ] && name=(--name "$2")
  until xdotool search --onlyvisible --pid "$1" "${name[@]}" 2>/dev/null; do sleep 0.002; done
}
rss_kib() { awk '/VmRSS/ {print $2}' "/proc/$1/status"; }
ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
per_core() { awk -v t="$1" -v s="$2" -v hz="$(getconf CLK_TCK)" 'BEGIN {printf "%.2f%%", 100 * t / hz / s}'; }
median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2}'; }

# Milliseconds from launch until the first window is mapped; the program is then ended.
mapped_after() {
  local start end pid
  start=$(now)
  "$@" >/dev/null 2>&1 &
  pid=$!
  wait_window "$pid" >/dev/null
  end=$(now)
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null || true
  echo $(((end - start) / 1000000))
}

cd "$build"
bare=() game=()
for _ in $(seq "$runs"); do
  bare+=("$(mapped_after ./tests/bare_window)")
  game+=("$(mapped_after ./vantrice)")
done
bare_median=$(printf '%s\n' "${bare[@]}" | median)
game_median=$(printf '%s\n' "${game[@]}" | median)

./tests/bare_window >/dev/null 2>&1 &
pid=$!
wait_window "$pid" >/dev/null
sleep 3
bare_rss=$(rss_kib "$pid")
kill "$pid"
wait "$pid" 2>/dev/null || true

# The game: the start screen (slide show and intro music), then Enter and the board.
./vantrice >/dev/null 2>&1 &
pid=$!
splash=$(wait_window "$pid" frmSplashVantrice | head -1)
sleep 3
splash_rss=$(rss_kib "$pid")
c0=$(ticks "$pid")
sleep 10
splash_ticks=$(($(ticks "$pid") - c0))
start=$(now)
xdotool key --window "$splash" Return
wait_window "$pid" frmVantrice >/dev/null
enter_ms=$((($(now) - start) / 1000000))
sleep 3
c0=$(ticks "$pid")
sleep 10
board_ticks=$(($(ticks "$pid") - c0))
board_rss=$(rss_kib "$pid")
kill "$pid"
wait "$pid" 2>/dev/null || true

# The start screen and the board with the music off: the slide show alone, then the board.
"$work/quiet/vantrice" >/dev/null 2>&1 &
pid=$!
splash=$(wait_window "$pid" frmSplashVantrice | head -1)
sleep 3
c0=$(ticks "$pid")
sleep 10
slides_ticks=$(($(ticks "$pid") - c0))
xdotool key --window "$splash" Return
wait_window "$pid" frmVantrice >/dev/null
sleep 3
c0=$(ticks "$pid")
sleep 10
quiet_ticks=$(($(ticks "$pid") - c0))
kill "$pid"
wait "$pid" 2>/dev/null || true

mib() { awk -v k="$1" 'BEGIN {printf "%.1f MiB", k / 1024}'; }
echo "sound: $sound"
echo "bare Qt window mapped after: ${bare_median} ms (median of $runs: ${bare[*]})"
echo "game window mapped after:    ${game_median} ms (median of $runs: ${game[*]})"
awk -v g="$game_median" -v b="$bare_median" 'BEGIN {printf "start-up ratio: %.2f\n", g / b}'
echo "Enter to the board shown: ${enter_ms} ms"
echo "resident memory 3 s after mapping: game $(mib "$splash_rss"), bare Qt window $(mib "$bare_rss")" \
  "($(awk -v g="$splash_rss" -v b="$bare_rss" 'BEGIN {printf "%.2fx", g / b}'))"
echo "resident memory on the board, music on: $(mib "$board_rss")"
echo "CPU over 10 s, start screen (slide show, intro music): $splash_ticks ticks, $(per_core "$splash_ticks" 10) of a core"
echo "CPU over 10 s, start screen, music off (the slide show alone): $slides_ticks ticks, $(per_core "$slides_ticks" 10) of a core"
echo "CPU over 10 s, board waiting, music on:  $board_ticks ticks, $(per_core "$board_ticks" 10) of a core"
echo "CPU over 10 s, board waiting, music off: $quiet_ticks ticks, $(per_core "$quiet_ticks" 10) of a core"
