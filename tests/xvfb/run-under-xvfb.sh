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
QT_QPA_PLATFORM=xcb "$@"
