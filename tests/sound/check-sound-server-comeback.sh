#!/usr/bin/env bash
# The game's sound comes back with its sound server: once after the server was killed and
# started again on the same socket, and once in a run that started before any server was there.
# In both, every play from 5 s after the server answers must be heard.
#   check-sound-server-comeback.sh <sound_check program>   (run in the build folder)
# Exits 77 (skipped) when pulseaudio, parec or sox is missing.
set -euo pipefail
program=$1
for tool in pulseaudio parec pactl sox; do
  command -v "$tool" >/dev/null || { echo "no $tool: skipped"; exit 77; }
done

work=$(mktemp -d)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# shellcheck source=start-pulseaudio.sh
source "$(dirname "$0")/start-pulseaudio.sh"

# Records the null sink's monitor into $1 until killed; returns once the recording runs.
record() {
  parec -d game.monitor --raw --format=s16le --rate=22050 --channels=1 --latency-msec=20 >"$1" &
  recorder=$!
  pids+=("$recorder")
  for _ in $(seq 100); do [ -s "$1" ] && return 0; sleep 0.05; done
  echo "the recording did not start" >&2
  return 1
}

# One case: $1 names it, $2 is "restart" or "late". Times count from the moment the server
# answers; the recording starts a moment later.
comeback() {
  local name=$1 how=$2 folder=$work/$2
  mkdir -p "$folder"
  # Where start_pulseaudio puts the server's socket: the game looks there before it is up.
  export PULSE_SERVER=unix:$folder/pulse/pulse/native
  if [ "$how" = restart ]; then
    start_pulseaudio "$folder/pulse" || { cat "$folder/pulse/pulseaudio.log"; return 1; }
    pids+=("$pulseaudio")
  fi
  # As a player runs the game: SDL picks its driver.
  env -u SDL_AUDIODRIVER "$program" --comeback "$folder/ready" "$folder/back" \
    "$folder/recording.raw" "$folder/timeline.txt" &
  local game=$!
  pids+=("$game")
  for _ in $(seq 300); do [ -e "$folder/ready" ] && break; sleep 0.05; done
  if [ "$how" = restart ]; then
    kill "$pulseaudio"
    wait "$pulseaudio" 2>/dev/null || true
    sleep 1
  fi
  mv "$folder/pulse/pulseaudio.log" "$folder/first.log" 2>/dev/null || true
  : >"$folder/recording.raw"
  start_pulseaudio "$folder/pulse" || { cat "$folder/pulse/pulseaudio.log"; return 1; }
  touch "$folder/back"
  local answered=${EPOCHREALTIME/./} back=never
  pids+=("$pulseaudio")
  # The game's output on the server again: its stream.
  for _ in $(seq 250); do
    if [ -n "$(pactl list short sink-inputs 2>/dev/null)" ]; then
      back="$(((${EPOCHREALTIME/./} - answered) / 1000)) ms"
      break
    fi
    sleep 0.02
  done
  record "$folder/recording.raw"
  wait "$game"
  sleep 0.5
  kill -INT "$recorder"
  wait "$recorder" 2>/dev/null || true
  kill "$pulseaudio"
  wait "$pulseaudio" 2>/dev/null || true

  # The loudness of every 10 ms: "seconds rms".
  sox -t raw -r 22050 -e signed -b 16 -c 1 "$folder/recording.raw" -t dat - |
    awk '!/^;/ { s += $2 * $2; if (++n == 220) { printf "%.2f %.5f\n", w / 100, sqrt(s / n); w++; s = n = 0 } }' \
      >"$folder/recording.env"
  awk -v name="$name" -v back="$back" -f - "$folder/timeline.txt" "$folder/recording.env" <<'AWK'
function win(t) { return int(t * 100 + 0.5) }
# The first window from `tc` - 50 ms on where sound starts out of silence, or -1.
function onset(tc,   i) {
  if (rms[win(tc - 0.05)] >= 0.01) return -1
  for (i = win(tc - 0.05); i <= win(tc + 0.4); i++) if (rms[i] > 0.02) return i / 100
  return -1
}
# The timeline's times count from the moment the server answered; the recording starts later,
# and the timeline's origin inside it comes after them.
FILENAME == ARGV[1] {
  if ($1 == "origin") origin = $2; else { n[$1]++; raw[$1, n[$1]] = $2 }
  next
}
{ rms[win($1)] = $2 }
END {
  for (key in raw) at[key] = origin + raw[key]
  t = onset(at["play", 1])
  ok = t >= 0 && t - at["play", 1] <= 0.3
  printf "%s  %s: the game's output back on the server %s after it answered; the play 5 s after it %s\n",
    ok ? "ok  " : "FAIL", name, back,
    t < 0 ? "never heard" : sprintf("heard %d ms after its command", (t - at["play", 1]) * 1000)
  exit !ok
}
AWK
}

failed=0
comeback "server restarted" restart || failed=1
comeback "server came later" late || failed=1
exit $failed
