#!/usr/bin/env bash
# The scripts that run things under Xvfb: each gets a display of its own that really serves,
# and when Xvfb cannot start they stop before running anything on some other display.
set -uo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAILED: $*"
  failures=$((failures + 1))
}

# An Xvfb that cannot start, and an xdotool that only notes that it was run.
mkdir "$work/bin"
printf '#!/bin/sh\nexit 1\n' >"$work/bin/Xvfb"
printf '#!/bin/sh\ntouch "%s/xdotool-ran"\n' "$work" >"$work/bin/xdotool"
chmod +x "$work/bin/Xvfb" "$work/bin/xdotool"

if PATH="$work/bin:$PATH" "$top/tests/xvfb/run-under-xvfb.sh" 320x240 \
  touch "$work/program-ran" 2>"$work/run.err"; then
  fail "run-under-xvfb.sh succeeded without its Xvfb"
fi
[ -e "$work/program-ran" ] && fail "run-under-xvfb.sh ran the program without its Xvfb"
grep -q "Xvfb did not start" "$work/run.err" || fail "run-under-xvfb.sh did not say why it stopped"

if WAIT=0 PATH="$work/bin:$PATH" "$top/scripts/play-under-xvfb.sh" 320x240 "$work/shot.png" \
  "key Return" >/dev/null 2>"$work/play.err"; then
  fail "play-under-xvfb.sh succeeded without its Xvfb"
fi
[ -e "$work/xdotool-ran" ] && fail "play-under-xvfb.sh played its steps without its Xvfb"
[ -e "$work/shot.png" ] && fail "play-under-xvfb.sh saved a screenshot without its Xvfb"
grep -q "Xvfb did not start" "$work/play.err" || fail "play-under-xvfb.sh did not say why it stopped"

# Two runs at once, each on its own display of its own size.
for size in 320x240 400x300; do
  "$top/tests/xvfb/run-under-xvfb.sh" "$size" \
    sh -c 'echo "$DISPLAY"; xwininfo -root | grep -E "Width|Height"' >"$work/$size.out" 2>&1 &
done
wait
for size in 320x240 400x300; do
  grep -q "Width: ${size%x*}$" "$work/$size.out" && grep -q "Height: ${size#*x}$" "$work/$size.out" ||
    fail "the run of $size did not see a display of its size: $(cat "$work/$size.out")"
done
[ "$(head -1 "$work/320x240.out")" != "$(head -1 "$work/400x300.out")" ] ||
  fail "both runs used the same display"

[ "$failures" -eq 0 ] && echo "The Xvfb scripts take displays of their own."
exit $((failures > 0))
