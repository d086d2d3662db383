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
# with the round), so that a change in the machine's load between rounds moves them all. Each
# run is timed twice: up to the line saying its first frame is shown (sdl_minimal prints it, the
# game logs "Start-up ... first frame shown"), and to its end. Prints each one's medians and the
# medians of the rounds' ratios to sdl_minimal.
paired() {
  local -a names=("sdl_minimal" "wardrobe-town --frames 1") cmds=("$minimal" "$game_cmd")
  if [ -n "$older" ]; then
    names+=("older wardrobe-town --frames 1")
    cmds+=("$older --frames 1 --data-dir $work/data --cache-dir $work/cache")
  fi
  local n=${#cmds[@]} r k i s line first
  local -A whole shown
  for r in $(seq 1 "$runs"); do
    for k in $(seq 0 $((n - 1))); do
      i=$(((r + k) % n))
      first=0
      s=${EPOCHREALTIME/./}
      while IFS= read -r line; do
        if ((first == 0)) && [[ $line == *"first frame shown"* ]]; then first=$((${EPOCHREALTIME/./} - s)); fi
      done < <(${cmds[$i]} 2>&1)
      whole[$i,$r]=$((${EPOCHREALTIME/./} - s))
      shown[$i,$r]=$first
    done
  done
  median() { printf '%s\n' "$@" | sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }
  # figure LABEL ARRAY: median and median ratio to sdl_minimal of one program's times.
  echo "paired rounds ($runs, medians; ratios to sdl_minimal):"
  printf '  %-32s %22s %22s\n' "" "to first frame shown" "to the end"
  for i in $(seq 0 $((n - 1))); do
    local out="" kind
    for kind in shown whole; do
      local -a times=() ratios=()
      local -n table=$kind
      for r in $(seq 1 "$runs"); do
        times+=("${table[$i,$r]}")
        ((table[0,$r] > 0 && table[$i,$r] > 0)) && ratios+=($((table[$i,$r] * 1000 / table[0,$r])))
      done
      unset -n table
      local m q
      m=$(median "${times[@]}")
      if ((m == 0)) || ((${#ratios[@]} == 0)); then
        out+=$(printf '%22s' "—")
      else
        q=$(median "${ratios[@]}")
        out+=$(printf '%12s' "$((m / 1000)).$((m % 1000 / 100)) ms")$(printf '%10s' "$((q / 1000)).$(printf %02d $((q % 1000 / 10)))x")
      fi
    done
    printf '  %-32s %s\n' "${names[$i]}" "$out"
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
