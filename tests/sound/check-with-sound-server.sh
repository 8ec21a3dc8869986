#!/usr/bin/env bash
# Plays the game's sounds through the program's sound service into a private PulseAudio daemon
# with a null sink, records the sink's monitor and finds every sound in the recording with sox:
#   check-with-sound-server.sh <sound_check program>   (run in the build folder)
# Exits 77 (skipped) when pulseaudio, parec or sox is missing.
set -euo pipefail
program=$1
# shellcheck source=sound-check-setup.sh
source "$(dirname "$0")/sound-check-setup.sh"
start_pulseaudio "$work/pulse" || { cat "$work/pulse/pulseaudio.log"; exit 1; }
pids+=("$pulseaudio")

record "$work/recording.raw"

SDL_AUDIODRIVER=pulseaudio "$program" "$work/recording.raw" "$work/timeline.txt"
sleep 0.5
kill -INT "$recorder"
wait "$recorder" 2>/dev/null || true
# SOUND_CHECK_KEEP=<folder> keeps the recording and the timeline, to listen to them.
[ -n "${SOUND_CHECK_KEEP:-}" ] && cp "$work/recording.raw" "$work/timeline.txt" "$SOUND_CHECK_KEEP/"

sox -t raw -r 22050 -e signed -b 16 -c 1 "$work/recording.raw" -t dat - | envelope >"$work/recording.env"
sox Vantrice/Musiche/Mus02.wav -t dat - trim 0 1 | envelope >"$work/next-track.env"

awk -f "$(dirname "$0")/onset.awk" -f - "$work/timeline.txt" "$work/recording.env" \
  "$work/next-track.env" <<'AWK'
# The first window from `tc` - 50 ms on, held for `hold` windows, that is clearly louder than the
# same place `shift` seconds earlier, in a take of the same sounds without this one that ended
# where this take began, at `begin`; or -1, also when it is louder already before its command.
function louder(tc, shift, begin, hold,   i, j, k, ok) {
  for (i = win(tc - 0.05); i <= win(tc + 0.6); i++) {
    ok = 1
    for (k = 0; k < hold; k++) {
      j = i + k - win(shift)
      if (rms[i + k] <= 2 * (j < win(begin) ? rms[j] : 0) + 0.02) ok = 0
    }
    if (ok) return i == win(tc - 0.05) ? -1 : i / 100
  }
  return -1
}
function check(ok, text) { print (ok ? "ok    " : "FAIL  ") text; if (!ok) failed = 1 }
function late(t, tc) { return t < 0 ? "never heard" : sprintf("heard %d ms after its command", (t - tc) * 1000) }
FILENAME == ARGV[1] {
  if ($1 == "origin") origin = $2; else { n[$1]++; at[$1, n[$1]] = origin + $2 }
  next
}
FILENAME == ARGV[2] { rms[win($1)] = $2; next }
{ head[win($1)] = $2 }
END {
  # Each sound is looked for up to 600 ms after its command.
  t = onset(at["intro", 1], 0.6)
  check(t >= 0 && t - at["intro", 1] <= 0.3, "intro music: " late(t, at["intro", 1]))

  heard = 0; worst = -1; best = 9
  for (k = 1; k <= n["play"]; k++) {
    t = onset(at["play", k], 0.6)
    if (t >= 0 && t - at["play", k] <= 0.3) heard++
    else print "      play " k ": " late(t, at["play", k])
    if (t >= 0 && t - at["play", k] > worst) worst = t - at["play", k]
    if (t >= 0 && t - at["play", k] < best) best = t - at["play", k]
  }
  check(heard == 30 && n["play"] == 30, sprintf("one effect played 30 times 1.5 s apart: %d heard, %d to %d ms after their commands", heard, best * 1000, worst * 1000))

  # A sound over another one is found a little later, once it stands out of it: 400 ms.
  alone = onset(at["throw-alone", 1], 0.6); throw = onset(at["throw", 1], 0.6)
  check(alone >= 0 && throw >= 0 && throw - at["throw", 1] <= 0.3, "throw sound: " late(throw, at["throw", 1]))
  for (k = 1; k <= n["symbol"]; k++) {
    t = louder(at["symbol", k], throw - alone, throw, 3)
    check(t >= 0 && t - at["symbol", k] <= 0.4, "symbol sound of die " k ": " late(t, at["symbol", k]))
  }

  m0 = onset(at["music-alone", 1], 0.6); m1 = onset(at["music", 1], 0.6)
  check(m0 >= 0 && m1 >= 0, "background track: " late(m1, at["music", 1]))
  t = louder(at["defeat", 1], m1 - m0, m1, 5)
  check(t >= 0 && t - at["defeat", 1] <= 0.4, "defeat sound over the music: " late(t, at["defeat", 1]))

  # The longest silence around the change of track, next to the silence the next track opens with.
  for (i = 0; head[i] != "" && head[i] < 0.005; i++) ;
  own = i / 100
  tc = at["track-change", 1]; gap = run = 0; loud = 0
  for (i = win(tc - 0.2); i <= win(tc + 0.8); i++) {
    run = rms[i] < 0.005 ? run + 1 : 0
    if (run > gap) gap = run
    if (i > win(tc + 0.3) && rms[i] > 0.02) loud = 1
  }
  check(loud && gap / 100 <= own + 0.06, sprintf("track change: longest silence %d ms (the next track opens with %d ms)", gap * 10, own * 1000))
  exit failed
}
AWK
