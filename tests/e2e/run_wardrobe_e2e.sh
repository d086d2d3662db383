#!/usr/bin/env bash
# End-to-end: the real game scene in a real window under Xvfb, dressed with real clicks
# (xdotool): five categories, undo twice, take everything off. Window dumps are checked
# and kept as PNG files in WT_E2E_KEEP (if set) for a person to look at.
# Usage: run_wardrobe_e2e.sh GAME PIXELS CONTENT_DIR
set -euo pipefail
game=$1
pixels=$2
content=$3
here=$(cd "$(dirname "$0")" && pwd)
source "$here/e2e_lib.sh"
e2e_window_setup

log=$work/wardrobe.log
WT_CONTENT_DIR=$content "$game" --scene 1 --data-dir "$work/data" --cache-dir "$work/cache" --log "$log" \
  --frames 100000 2>"$work/wardrobe.err" &
game_pid=$!
wait_log "$log" "stickers/hair/hair_3" 60  # start-up done: the default hair is on
win=$(xdotool search --sync --onlyvisible --name '^Wardrobe Town$' | head -n1)
[ -n "$win" ] || fail "no window titled Wardrobe Town"

# count_log TEXT: how many lines equal "[I] TEXT".
count_log() { grep -cxF -- "[I] $1" "$log" || true; }
# wait_count TEXT N: waits until at least N such lines.
wait_count() {
  local i
  for i in $(seq 1 300); do
    [ "$(count_log "$1")" -ge "$2" ] && return 0
    sleep 0.1
  done
  fail "fewer than $2 log lines \"$1\""
}
# Positions in the 540x960 window (the 1080x1920 canvas at half size).
click() { xdotool mousemove --window "$win" "$1" "$2" mousedown 1 sleep 0.05 mouseup 1; }
tab() { local n; n=$(count_log click); click "$1" 638; wait_count click $((n + 1)); }
card() { click $((75 + 122 * $1)) 775; wait_log "$log" "$2" 10; }
# shot NAME [BEFORE]: dumps the window once it has been drawn (not one colour), looks other
# than the dump BEFORE (the click has been handled), and nothing on it moves any more
# (confetti has settled). The present button at the left edge shakes for ever, so the strip
# it stands in is left out of both comparisons.
steady="0.2 0 1 1"  # the window without its left strip, as fractions
shot() {
  local prev="" i
  for i in $(seq 1 120); do
    xwd -silent -id "$win" >"$work/$1.xwd"
    if [ -n "${2:-}" ] && "$pixels" region-same "$work/$2.xwd" "$work/$1.xwd" $steady 0 >/dev/null; then
      sleep 0.25
      continue
    fi
    if "$pixels" varied "$work/$1.xwd" >/dev/null; then
      if [ -n "$prev" ] && "$pixels" region-same "$prev" "$work/$1.xwd" $steady 0 >/dev/null; then break; fi
      cp "$work/$1.xwd" "$work/$1.prev.xwd"
      prev=$work/$1.prev.xwd
    fi
    sleep 0.25
  done
  [ -n "$prev" ] || fail "shot $1: the window stayed blank or unchanged"
  "$pixels" topng "$work/$1.xwd" "$work/$1.png"
  if [ -n "${WT_E2E_KEEP:-}" ]; then mkdir -p "$WT_E2E_KEEP" && cp "$work/$1.png" "$WT_E2E_KEEP/"; fi
}
doll="0.25 0.1 0.72 0.6"  # the doll's box in the window, as fractions

shot start
card 1 "[I] stickers/dress/dress_2"
tab 157 && card 0 "[I] stickers/blouses/blouses_1"
tab 457 && card 0 "[I] stickers/shoes/shoes_1"
click 506 638 && wait_log "$log" "STAGESET1" 10  # next stage: hair, hats, glasses
card 1 "[I] stickers/hair/hair_2"
tab 270 && card 1 "[I] stickers/hats/hats_2"
shot dressed
"$pixels" region-differ "$work/start.png" "$work/dressed.png" $doll 0.05 || fail "the doll looks undressed"

click 490 283  # undo: the hat comes off
shot undo1 dressed
"$pixels" region-differ "$work/dressed.png" "$work/undo1.png" 0.25 0.1 0.72 0.3 0.02 || fail "undo changed nothing"
click 490 283  # undo: the new hair comes off (undo does not bring back what it replaced)
shot undo2 undo1
"$pixels" region-differ "$work/undo1.png" "$work/undo2.png" $doll 0.01 || fail "the second undo changed nothing"

click 490 378  # take everything off: the default hair comes back
shot bare undo2
"$pixels" region-same "$work/start.png" "$work/bare.png" $doll 0.01 || fail "the doll is not back to her start look"

kill "$game_pid"
wait "$game_pid" 2>/dev/null || true
game_pid=""
echo "wardrobe end-to-end: dressed, undone twice, undressed"
