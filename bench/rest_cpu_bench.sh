#!/usr/bin/env bash
# CPU and memory of the game in a real window (Xvfb) while it stands still (the girl chooser of
# the menu) and while little moves (the map, whose boutique wiggles; the wardrobe, reached from
# the map's Play button, with its floating hearts), beside the anchor:
# bare_vsync_loop, a bare SDL2 program that presents a cleared window with vsync, measured the
# same way in the same run. Each program runs in a window of each size; once it has shown its
# first frame and settled (3 s), its CPU time (utime + stime from /proc/PID/stat) is read over
# SECONDS of wall time; its peak resident memory (VmHWM) and thread count are read at the end.
#   bench/rest_cpu_bench.sh [BUILD_DIR] [SECONDS] [SIZES...]
# PRESENTS: the window paths to measure the game with (WT_WINDOW_PRESENT), default "auto renderer".
# BARE: the anchor program, default BUILD_DIR/bench/bare_vsync_loop (to measure an older build).
# Results: docs/performance.md, section "At rest in a window".
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
seconds=${2:-10}
shift 2 2>/dev/null || shift $#
sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(540x960 1080x1920 1280x720)
presents=${PRESENTS:-auto renderer}
game=$build/app/wardrobe-town
bare=${BARE:-$build/bench/bare_vsync_loop}
for f in "$game" "$bare"; do [ -x "$f" ] || { echo "missing $f: build wardrobe-town and bare_vsync_loop" >&2; exit 1; }; done

# shellcheck source=../tests/e2e/e2e_lib.sh
source "$root/tests/e2e/e2e_lib.sh"
e2e_setup
start_xvfb 1200x2000x24
export SDL_AUDIODRIVER=dummy
export WT_CONTENT_DIR=${WT_CONTENT_DIR:-$build/content}
ticks=$(getconf CLK_TCK)

# measure LABEL CLICK COMMAND...: runs COMMAND, waits for its window, clicks at CLICK ("x y" as
# fractions of the game screen, or "-" for none), waits 3 s more and prints one line.
measure() {
  local label=$1 click=$2
  shift 2
  "$@" >"$work/out" 2>&1 &
  game_pid=$!
  local i
  for i in $(seq 1 100); do
    win=$(xdotool search --onlyvisible --name '^Wardrobe Town$' 2>/dev/null | head -n1) && [ -n "$win" ] && break
    sleep 0.1
  done
  if [ "$click" != - ]; then
    sleep 2
    # The game screen: the largest 9:16 rectangle in the window, centred.
    local ww wh gw gh
    read -r ww wh < <(xdotool getwindowgeometry --shell "$win" | awk -F= '/WIDTH/ {w=$2} /HEIGHT/ {h=$2} END {print w, h}')
    gw=$((ww * 16 <= wh * 9 ? ww : wh * 9 / 16))
    gh=$((gw * 16 / 9))
    read -r fx fy <<<"$click"
    xdotool mousemove --window "$win" "$(awk -v w="$ww" -v g="$gw" -v f="$fx" 'BEGIN {printf "%d", (w - g) / 2 + f * g}')" \
      "$(awk -v w="$wh" -v g="$gh" -v f="$fy" 'BEGIN {printf "%d", (w - g) / 2 + f * g}')" click 1
  fi
  sleep 3
  kill -0 "$game_pid" 2>/dev/null || fail "$label stopped early: $(tail -3 "$work/out")"
  local t0 t1 s0 s1
  t0=$(awk '{print $14 + $15}' "/proc/$game_pid/stat")
  s0=$(date +%s.%N)
  sleep "$seconds"
  t1=$(awk '{print $14 + $15}' "/proc/$game_pid/stat")
  s1=$(date +%s.%N)
  local hwm threads
  hwm=$(awk '/VmHWM/ {printf "%.0f", $2 / 1024}' "/proc/$game_pid/status")
  threads=$(awk '/Threads/ {print $2}' "/proc/$game_pid/status")
  kill "$game_pid" 2>/dev/null || true
  wait "$game_pid" 2>/dev/null || true
  game_pid=""
  printf '%-44s %7.1f %% of a core %6s MiB peak %4s threads\n' "$label" \
    "$(awk -v a="$t0" -v b="$t1" -v t="$ticks" -v s="$s0" -v e="$s1" 'BEGIN {print 100 * (b - a) / t / (e - s)}')" \
    "$hwm" "$threads"
}

for size in "${sizes[@]}"; do
  measure "$size anchor: bare SDL2 vsync loop" - "$bare" $((seconds + 10)) "$size"
  for present in $presents; do
    # Scene 0 is the menu; scene 1 opens on the map; its Play button leads into the wardrobe.
    for place in "menu (still)|0|-" "map (boutique wiggles)|1|-" "wardrobe (hearts)|1|0.77 0.865"; do
      IFS='|' read -r name scene click <<<"$place"
      rm -rf "$work/data" "$work/cache"
      measure "$size $name, present $present" "$click" \
        env "WT_WINDOW_PRESENT=$([ "$present" = auto ] || echo "$present")" \
        "$game" --window "$size" --scene "$scene" --seed 1 --ads off --data-dir "$work/data" \
        --cache-dir "$work/cache" --pictures-dir "$work/pictures"
    done
  done
done
