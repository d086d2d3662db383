#!/usr/bin/env bash
# Start-up to the first drawn frame, under Xvfb: the whole wardrobe-town process with
# --frames 1 (SDL, window, renderer, sound device, settings store, scene file, fonts, first
# frame drawn and presented, clean exit) side by side with sdl_minimal, a bare SDL2 program
# that opens the same window and presents one frame. Timed with hyperfine (scripts/setup.sh
# installs it) one program after the other, and then in paired rounds that run both in turns.
#   bench/startup_bench.sh [BUILD_DIR] [RUNS] [OLDER_GAME]
# OLDER_GAME: another wardrobe-town executable (an older build) to run in the same paired rounds.
# Ends with the medians of the game's own start-up steps (its "Start-up" log line).
# Results: docs/performance.md, section "Start-up".
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
runs=${2:-30}
older=${3:-}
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

# Paired rounds: each round runs the programs one right after the other (which one first turns
# with the round), so that a change in the machine's load between rounds moves them all. Prints
# each one's median and the median of the rounds' ratios to sdl_minimal.
paired() {
  local -a names=("sdl_minimal" "wardrobe-town --frames 1") cmds=("$minimal" "$game_cmd")
  if [ -n "$older" ]; then
    names+=("older wardrobe-town --frames 1")
    cmds+=("$older --frames 1 --data-dir $work/data --cache-dir $work/cache")
  fi
  local n=${#cmds[@]} r k i s e
  local -A t
  for r in $(seq 1 "$runs"); do
    for k in $(seq 0 $((n - 1))); do
      i=$(((r + k) % n))
      # shellcheck disable=SC2086
      s=$(date +%s%N); ${cmds[$i]} >/dev/null 2>&1; e=$(date +%s%N)
      t[$i,$r]=$(((e - s) / 1000))
    done
  done
  median() { printf '%s\n' "$@" | sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }
  echo "paired rounds ($runs, medians):"
  for i in $(seq 0 $((n - 1))); do
    local -a times=() ratios=()
    for r in $(seq 1 "$runs"); do times+=("${t[$i,$r]}") ratios+=($((t[$i,$r] * 1000 / t[0,$r]))); done
    local m q
    m=$(median "${times[@]}") q=$(median "${ratios[@]}")
    printf '  %-32s %4d.%d ms  %d.%02dx sdl_minimal\n' "${names[$i]}" $((m / 1000)) $((m % 1000 / 100)) \
      $((q / 1000)) $((q % 1000 / 10))
  done
}

# Where the game's start-up time goes: the medians over RUNS runs of the steps its log line
# "Start-up (ms since the program began): ..." gives (the program began = its App was made).
phases() {
  local r
  for r in $(seq 1 "$runs"); do
    # shellcheck disable=SC2086
    $game_cmd 2>&1 | grep -F "Start-up (ms since the program began):" || true
  done | sed 's/.*began)://' | tr ',' '\n' |
    awk '{v = $NF; $NF = ""; sub(/^ +/, ""); sub(/ +$/, ""); if (!($0 in n)) order[++k] = $0; x[$0, ++n[$0]] = v}
      END {
        printf "game start-up steps (%d runs, medians, ms since the program began):\n", n[order[1]]
        for (i = 1; i <= k; i++) {
          s = order[i]; m = n[s]
          for (a = 1; a <= m; a++) y[a] = x[s, a]
          for (a = 1; a <= m; a++) for (b = a + 1; b <= m; b++) if (y[b] < y[a]) { t = y[a]; y[a] = y[b]; y[b] = t }
          printf "  %-24s %6.1f\n", s, y[int((m + 1) / 2)]
        }
      }'
}

if command -v hyperfine >/dev/null; then
  hyperfine --warmup 3 --runs "$runs" -N --export-markdown "$work/startup.md" \
    --command-name "sdl_minimal" "$minimal" \
    --command-name "wardrobe-town --frames 1" "$game_cmd"
  cat "$work/startup.md"
fi
paired
phases
