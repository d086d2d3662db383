#!/usr/bin/env bash
# Installs what is needed and builds the default preset. Used by run.sh and test.sh.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
jobs=${WT_JOBS:-$(nproc 2>/dev/null || echo 2)}
[ "$jobs" -gt 8 ] && jobs=8
export WT_JOBS=$jobs

cmake --preset default
cmake --build --preset default -j "$jobs"
