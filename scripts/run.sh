#!/usr/bin/env bash
# Installs what is needed, builds, and starts the game. Extra arguments go to the game
# (see `wardrobe-town --help`).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
exec ./build/app/wardrobe-town "$@"
