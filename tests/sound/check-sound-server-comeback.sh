#!/usr/bin/env bash
# The game's sound comes back with its sound server: once after the server was killed and
# started again on the same socket, and once in a run that started before any server was there.
# In both, a play 5 s after the server answers must be heard.
#   check-sound-server-comeback.sh <sound_check program>   (run in the build folder)
# Exits 77 (skipped) when pulseaudio, parec or sox is missing.
set -euo pipefail
program=$1
# shellcheck source=sound-check-setup.sh
source "$(dirname "$0")/sound-check-setup.sh"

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

  sox -t raw -r 22050 -e signed -b 16 -c 1 "$folder/recording.raw" -t dat - | envelope \
    >"$folder/recording.env"
  awk -v name="$name" -v back="$back" -f "$(dirname "$0")/onset.awk" -f - "$folder/timeline.txt" \
    "$folder/recording.env" <<'AWK'
FILENAME == ARGV[1] {
  if ($1 == "origin") origin = $2; else at[$1] = origin + $2
  next
}
{ rms[win($1)] = $2 }
END {
  t = onset(at["play"], 0.4)
  ok = t >= 0 && t - at["play"] <= 0.3
  printf "%s  %s: the game's output back on the server %s after it answered; the play 5 s after it %s\n",
    ok ? "ok  " : "FAIL", name, back,
    t < 0 ? "never heard" : sprintf("heard %d ms after its command", (t - at["play"]) * 1000)
  exit !ok
}
AWK
}

failed=0
comeback "server restarted" restart || failed=1
comeback "server came later" late || failed=1
exit $failed
