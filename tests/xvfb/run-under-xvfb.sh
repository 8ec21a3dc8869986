#!/usr/bin/env bash
# Runs a test program on a virtual X display of the given size: run-under-xvfb.sh WxH program
set -euo pipefail
size=$1
shift
# shellcheck source=start-xvfb.sh
source "$(dirname "$0")/start-xvfb.sh"
xvfb=""
trap '[ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true' EXIT
start_xvfb "$size"
# With no session bus, D-Bus starts one for each program that asks (Qt's accessibility does) in a
# child process; in the sanitizer build that child can lock up when another thread of the game
# allocates at that moment, and the game with it. The tests run as a desktop whose bus is away.
export DBUS_SESSION_BUS_ADDRESS=${DBUS_SESSION_BUS_ADDRESS:-unix:path=/nonexistent/session-bus}
QT_QPA_PLATFORM=xcb "$@"
