#!/usr/bin/env bash
# Plays two whole matches of the game as a player would, at the speed "Veloce", and prints its
# memory along the way next to a bare Qt window of the same run: 3 s after the start screen is
# mapped, on the board before the first throw, and when the end-of-match panel of each match
# shows. Runs under Xvfb at 1280x1024 with no window manager and, when pulseaudio is installed,
# a private PulseAudio daemon with a null sink, so the sounds and the music really play.
#   benchmark-match.sh [on|off] [folder]   music on (the default) or off; build first
# The folder (default build/benchmark-match) receives a screenshot of the end of each match, and
# of the screen where the play lost its way, if it did.
#
# The player: Enter on the start screen; in every manche k, Enter to throw, wait for the dice to
# be revealed, click the cell of category k in the column "G" (0 points when the dice do not
# score it); then wait for the computer's turn to end, that is for the throw button to come back.
# After manche 15 the panel's "OK" has the keyboard, and Enter starts the next match.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
music=${1:-on}
shots=$(realpath -m "${2:-$top/build/benchmark-match}")
case "$music" in on) music_field='S\xec' ;; off) music_field='No' ;; *)
  echo "usage: benchmark-match.sh [on|off] [folder]" >&2
  exit 2
  ;;
esac
command -v convert >/dev/null || {
  echo "benchmark-match.sh needs ImageMagick's convert to read the screen" >&2
  exit 2
}
mkdir -p "$shots"
# shellcheck source=benchmark-setup.sh
source "$top/scripts/benchmark-setup.sh"

# The game at the speed "Veloce".
game_copy "$work/game" "$music_field" Veloce

# Places on the board, in twips of the design screen of 15360 x 11520, taken to this screen.
px() { echo "$(($1 * 1280 / 15360)) $(($2 * 1024 / 11520))"; }
# Tops of the cells of categories 1 to 15 in both columns of the score sheet.
rows=(0 960 1520 2100 2680 3260 3840 5580 6160 6740 7320 7900 8480 9060 9640 10220)
cell_g=3575 cell_pc=4195 cell_side=375
button="9660 9340" # inside the throw button, where the board is teal while it is hidden
ok="9480 5880"     # inside "OK" of the end-of-match panel (panel at 4920, 2400)
teal=008080 white=FFFFFF ok_colour=C0FFFF

shot=$work/shot.png
# Takes a screenshot and prints the colours (RRGGBB) at the given places, one "x y" per argument.
colours() {
  local format="" p x y
  for p in "$@"; do
    # shellcheck disable=SC2086
    read -r x y <<<"$(px $p)"
    format+="%[hex:p{$x,$y}] "
  done
  "$build/tests/screenshot" "$shot" 2>/dev/null || {
    echo "could not take a screenshot of the display $DISPLAY" >&2
    exit 1
  }
  convert "$shot" -format "$format" info:
}
# Waits until the colour at a place is (or with "!" is not) the one given, for at most the
# seconds given; a play that lost its way is reported with the screen it shows, and ends the run.
wait_colour() {
  local what=$1 place=$2 op=$3 colour=$4 seconds=$5 c end=$((SECONDS + $5))
  while :; do
    c=$(colours "$place")
    c=${c// /}
    if [ "$op" = "=" ] && [ "$c" = "$colour" ]; then return 0; fi
    if [ "$op" = "!" ] && [ "$c" != "$colour" ]; then return 0; fi
    if [ $SECONDS -ge $end ]; then
      cp "$shot" "$shots/lost.png"
      echo "the play lost its way: $what did not happen within ${seconds} s" \
        "(match $match, manche $manche); the screen is in $shots/lost.png" >&2
      exit 1
    fi
  done
}
# Checks that the end-of-match panel shows and that every cell of both sheets is registered.
check_match_over() {
  local places=("$ok") k c free=0
  for k in $(seq 15); do
    places+=("$((cell_g + 40)) $((rows[k] + 40))" "$((cell_pc + 40)) $((rows[k] + 40))")
  done
  read -r -a c <<<"$(colours "${places[@]}")"
  cp "$shot" "$shots/match-$match.png"
  if [ "${c[0]}" != "$ok_colour" ]; then
    echo "the play lost its way: no end-of-match panel after match $match;" \
      "the screen is in $shots/match-$match.png" >&2
    exit 1
  fi
  for k in $(seq 1 30); do [ "${c[k]}" = "$white" ] && free=$((free + 1)); done
  if [ $free -ne 0 ]; then
    echo "the play lost its way: $free cells of the score sheets are still free at the end" \
      "of match $match; the screen is in $shots/match-$match.png" >&2
    exit 1
  fi
}

# Presses Enter in the board; its window is looked up each time, as a window can be made anew.
enter() { xdotool key --window "$(wait_window "$game" frmVantrice | head -1)" Return; }

match=0 manche=0
play_match() {
  for manche in $(seq 15); do
    wait_colour "the human's turn" "$button" ! "$teal" 90
    enter
    wait_colour "the throw" "$button" = "$teal" 10
    wait_colour "the reveal of the dice" "$button" ! "$teal" 20
    # shellcheck disable=SC2046
    xdotool mousemove $(px $((cell_g + cell_side / 2)) $((rows[manche] + cell_side / 2))) click 1
    wait_colour "the registration" "$button" = "$teal" 10
  done
  wait_colour "the end-of-match panel" "$ok" = "$ok_colour" 90
}

wait_window() {
  local name=()
  [ -n "${2:-}" ] && name=(--name "$2")
  until xdotool search --onlyvisible --pid "$1" "${name[@]}" 2>/dev/null; do sleep 0.01; done
}
rss_kib() { awk '/^VmRSS:/ {print $2}' "/proc/$1/status"; }
anon_kib() { awk '/^Anonymous:/ {print $2}' "/proc/$1/smaps_rollup"; }
mib() { awk -v k="$1" 'BEGIN {printf "%.1f", k / 1024}'; }

cd "$build"
./tests/bare_window >/dev/null 2>&1 &
pid=$!
wait_window "$pid" >/dev/null
sleep 3
bare_rss=$(rss_kib "$pid") bare_anon=$(anon_kib "$pid")
kill "$pid"
wait "$pid" 2>/dev/null || true

labels=() rss=() anon=()
measure() {
  sleep 3
  labels+=("$1")
  rss+=("$(rss_kib "$game")")
  anon+=("$(anon_kib "$game")")
}

start=$SECONDS
"$work/game/vantrice" >/dev/null 2>&1 &
game=$!
pids+=("$game")
splash=$(wait_window "$game" frmSplashVantrice | head -1)
measure "3 s after the start screen maps"
xdotool key --window "$splash" Return
wait_window "$game" frmVantrice >/dev/null
measure "on the board, before the first throw"
for match in 1 2; do
  play_match
  measure "3 s after the end of match $match"
  check_match_over
  if [ $match -eq 1 ]; then enter; fi
done
played=$((SECONDS - start))

echo "sound: $sound; music $music; speed Veloce; two matches played in ${played} s"
printf '%-44s %9s %7s %15s\n' "" "RSS MiB" "ratio" "Anonymous MiB"
printf '%-44s %9s %7s %15s\n' "bare Qt window, 3 s after mapping" "$(mib "$bare_rss")" "1.00" \
  "$(mib "$bare_anon")"
for i in "${!labels[@]}"; do
  printf '%-44s %9s %7s %15s\n' "game, ${labels[i]}" "$(mib "${rss[i]}")" \
    "$(awk -v g="${rss[i]}" -v b="$bare_rss" 'BEGIN {printf "%.2f", g / b}')" "$(mib "${anon[i]}")"
done
echo "growth from match 1 to match 2: RSS $(mib $((rss[3] - rss[2]))) MiB," \
  "Anonymous $(mib $((anon[3] - anon[2]))) MiB"
echo "screenshots of the end of each match: $shots"
