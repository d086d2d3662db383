#!/usr/bin/env bash
# End-to-end: the town map of the real game in a real window under Xvfb, played with real
# clicks (xdotool): a tap on the ground, then each shop in turn is opened, walked to and
# entered, and the to-map button leads back. Every step waits on the game's log; window dumps
# are kept as PNG files in WT_E2E_KEEP (if set) for a person to look at.
# Usage: run_map_e2e.sh GAME PIXELS CONTENT_DIR WIDTHxHEIGHT
set -euo pipefail
game=$1
pixels=$2
content=$3
size=$4
here=$(cd "$(dirname "$0")" && pwd)
source "$here/e2e_lib.sh"
e2e_setup
for tool in xdotool xwd; do command -v $tool >/dev/null || fail "$tool is not installed (scripts/setup.sh)"; done
start_xvfb 1920x1920x24
export SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

win_w=${size%x*}
win_h=${size#*x}
log=$work/map.log
WT_CONTENT_DIR=$content "$game" --scene 1 --ads off --window "$size" --data-dir "$work/data" --cache-dir "$work/cache" \
  --log "$log" --frames 100000 2>"$work/map.err" &
game_pid=$!
wait_log "$log" "stickers/hair/hair_3" 60
win=$(xdotool search --sync --onlyvisible --name '^Wardrobe Town$' | head -n1)
[ -n "$win" ] || fail "no window titled Wardrobe Town"

# at CX CY: the window point of a canvas point (1080 x 1920, origin lower left); the game keeps
# its portrait shape in the middle of the window.
at() {
  awk -v w="$win_w" -v h="$win_h" -v x="$1" -v y="$2" 'BEGIN {
    s = w / 1080; if (h / 1920 < s) s = h / 1920;
    printf "%d %d", (w - 1080 * s) / 2 + x * s, (h - 1920 * s) / 2 + (1920 - y) * s }'
}
click() {
  local p
  p=$(at "$1" "$2")
  # shellcheck disable=SC2086
  click_window $p
}
# glance NAME: dumps the window once it has been drawn (the map never stands still: the newest
# shop rocks).
glance() {
  local i
  for i in $(seq 1 120); do
    xwd -silent -id "$win" >"$work/$1.xwd"
    if "$pixels" varied "$work/$1.xwd" >/dev/null; then
      keep_png "$1" "map-$size-$1.png"
      return 0
    fi
    sleep 0.25
  done
  fail "glance $1: the window stayed blank"
}
# Canvas points of the map's controls and shops (see content/scenes/templates/Map.json).
unlock_next="320 1820"
to_map="99 1070"
shop=("265 495" "815 795" "260 1185" "815 1550")

glance start
click 900 1100  # the meadow between the salon and the accessories shop
wait_count "CLICKED PLANE" 1
# shellcheck disable=SC2086
click ${shop[0]}  # she stands at the boutique: it is entered at once
wait_count "STAGECHANGE1" 1
glance boutique
for n in 1 2 3; do
  # shellcheck disable=SC2086
  click $to_map
  sleep 0.5
  # shellcheck disable=SC2086
  click $unlock_next
  sleep 0.3
  # shellcheck disable=SC2086
  click ${shop[$n]}
  wait_count "  :  " "$n" 10  # the walk's first line: her height, then the destination's
  sleep 0.6
  glance "walk$n"
  wait_count "STAGECHANGE1" $((n + 1)) 120
  grep -qxF "[I] STAGESET$n" "$log" || fail "entering shop $n did not show stage $n"
  glance "shop$n"
done
[ "$(count_log " DIRECTION  1 roadPoints Y ")" -gt 0 ] || fail "the walks wrote no direction lines"
grep -qxF "[I] MoRE" "$log" || fail "no waypoint was taken on the way up"
[ "$(grep -cxF "[I] STAGECHANGE" "$log")" -eq 4 ] || fail "four entries should log STAGECHANGE four times"

kill "$game_pid"
wait "$game_pid" 2>/dev/null || true
game_pid=""
echo "map end-to-end ($size): ground tap, the boutique entered, shops 1 to 3 opened, walked to and entered"
