#!/usr/bin/env bash
# Start-up to the first drawn frame, under Xvfb: the whole wardrobe-town process with
# --frames 1 (SDL, window, renderer, sound device, settings store, scene file, fonts, first
# frame drawn and presented, clean exit) side by side with sdl_minimal, a bare SDL2 program
# that opens the same window and presents one frame. Timed with hyperfine (scripts/setup.sh
# installs it) one program after the other, and then in paired rounds that run both in turns.
#   bench/startup_bench.sh [BUILD_DIR] [RUNS]
# Results: docs/performance.md, section "Start-up".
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

# Paired rounds: each round runs both programs one right after the other (in turns, which one
# first), so that a change in the machine's load between rounds moves both. Prints the median of
# each and the median of the rounds' ratios.
paired() {
  local r i s e a b
  local -a ta tb ratio
  for r in $(seq 1 "$runs"); do
    for i in 0 1; do
      if (((r + i) % 2 == 0)); then
        s=$(date +%s%N); "$minimal" >/dev/null 2>&1; e=$(date +%s%N); a=$(((e - s) / 1000))
      else
        # shellcheck disable=SC2086
        s=$(date +%s%N); $game_cmd >/dev/null 2>&1; e=$(date +%s%N); b=$(((e - s) / 1000))
      fi
    done
    ta+=("$a") tb+=("$b") ratio+=($((b * 1000 / a)))
  done
  median() { printf '%s\n' "$@" | sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }
  a=$(median "${ta[@]}") b=$(median "${tb[@]}") r=$(median "${ratio[@]}")
  printf 'paired rounds (%d): sdl_minimal %d.%d ms, wardrobe-town --frames 1 %d.%d ms, ratio %d.%02d (median of the rounds)\n' \
    "$runs" $((a / 1000)) $((a % 1000 / 100)) $((b / 1000)) $((b % 1000 / 100)) $((r / 1000)) $((r % 1000 / 10))
}

if command -v hyperfine >/dev/null; then
  hyperfine --warmup 3 --runs "$runs" -N --export-markdown "$work/startup.md" \
    --command-name "sdl_minimal" "$minimal" \
    --command-name "wardrobe-town --frames 1" "$game_cmd"
  cat "$work/startup.md"
fi
paired
