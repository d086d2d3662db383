#!/usr/bin/env bash
# Start-up to the first drawn frame, under Xvfb: the whole wardrobe-town process with
# --frames 1 (SDL, window, renderer, sound device, settings store, scene file, fonts, first
# frame drawn and presented, clean exit) side by side with sdl_minimal, a bare SDL2 program
# that opens the same window and presents one frame. Timed with hyperfine (scripts/setup.sh
# installs it), else with a loop over `date +%s%N`.
#   bench/startup_bench.sh [BUILD_DIR] [RUNS]
# Results: docs/performance.md, section "Desktop".
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
runs=${2:-30}
game=$build/app/wardrobe-town
minimal=$build/tools/sdl_minimal/sdl_minimal
for f in "$game" "$minimal"; do [ -x "$f" ] || { echo "missing $f: build the wardrobe-town and sdl_minimal targets" >&2; exit 1; }; done

# shellcheck source=../tests/e2e/e2e_lib.sh
source "$root/tests/e2e/e2e_lib.sh"
e2e_setup
start_xvfb 800x1000x24
export WT_CONTENT_DIR=${WT_CONTENT_DIR:-$build/content}
game_cmd="$game --frames 1 --data-dir $work/data --cache-dir $work/cache"
"$game" --frames 1 --data-dir "$work/data" --cache-dir "$work/cache" >/dev/null 2>&1 ||
  fail "the game does not start here"

if command -v hyperfine >/dev/null; then
  hyperfine --warmup 3 --runs "$runs" -N --export-markdown "$work/startup.md" \
    --command-name "sdl_minimal" "$minimal" \
    --command-name "wardrobe-town --frames 1" "$game_cmd"
  cat "$work/startup.md"
else
  # mean_ms COMMAND...: mean wall time of $runs runs, in milliseconds.
  mean_ms() {
    local total=0 i t0 t1
    for i in $(seq 1 "$runs"); do
      t0=$(date +%s%N)
      "$@" >/dev/null 2>&1
      t1=$(date +%s%N)
      total=$((total + t1 - t0))
    done
    echo $((total / runs / 1000000))
  }
  a=$(mean_ms "$minimal")
  # shellcheck disable=SC2086
  b=$(mean_ms $game_cmd)
  echo "sdl_minimal: ${a} ms; wardrobe-town --frames 1: ${b} ms (mean of $runs runs)"
fi
