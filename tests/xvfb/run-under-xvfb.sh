#!/usr/bin/env bash
# Runs a test program on a virtual X display of the given size: run-under-xvfb.sh WxH program
set -euo pipefail
size=$1
shift
for n in $(seq 0 50); do
  display=$((200 + (RANDOM % 600)))
  [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ] || break
done
Xvfb ":$display" -screen 0 "${size}x24" -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true' EXIT
for _ in $(seq 100); do
  [ -e "/tmp/.X11-unix/X$display" ] && break
  sleep 0.05
done
DISPLAY=":$display" QT_QPA_PLATFORM=xcb "$@"
