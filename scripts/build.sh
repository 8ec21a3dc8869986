#!/usr/bin/env bash
# Configures and builds one build folder: build.sh <folder> [cmake options...]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
folder=$1
shift
if [ ! -f "$top/$folder/build.ninja" ]; then
  cmake -S "$top" -B "$top/$folder" -G Ninja "$@"
fi
cmake --build "$top/$folder"
