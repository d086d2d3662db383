#!/usr/bin/env bash
# Installs what is needed, builds, and starts the game. Extra arguments go to the game
# (see `wardrobe-town --help`).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
jobs=${WT_JOBS:-$(nproc 2>/dev/null || echo 2)}
[ "$jobs" -gt 4 ] && jobs=4
cmake --preset default
cmake --build --preset default -j "$jobs"
exec ./build/app/wardrobe-town "$@"
