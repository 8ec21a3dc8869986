#!/usr/bin/env bash
# Builds the game twice, normally and with the address and undefined-behaviour sanitizers,
# and runs every test suite in both builds.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/setup.sh"
jobs=$(nproc)

export QT_QPA_PLATFORM=offscreen
"$top/scripts/build.sh" build -DCMAKE_BUILD_TYPE=RelWithDebInfo
(cd "$top/build" && ctest --output-on-failure -j "$jobs")

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export LSAN_OPTIONS=suppressions=$top/tests/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
"$top/scripts/build.sh" build-asan -DCMAKE_BUILD_TYPE=Debug -DVANTRICE_SANITIZE=ON
(cd "$top/build-asan" && ctest --output-on-failure -j "$jobs")
echo "All tests passed in both builds."
