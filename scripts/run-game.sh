#!/usr/bin/env bash
# Builds the game and starts it from the build folder, where its install folder lies.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/setup.sh"
"$top/scripts/build.sh" build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cd "$top/build"
exec ./vantrice
