#!/usr/bin/env bash
# End-to-end: the real game scene in a real window under Xvfb, entered from the town map and
# dressed with real clicks (xdotool): five categories, undo twice, take everything off. Then
# what a player runs into: taps at the tab row's edges hit the tabs, the wheel scrolls the list,
# the stage arrows are back after leaving and re-entering, a fast double tap on a girl's card in the menu
# puts nothing on, and a headless screenshot at 1280x720 shows what the 1280x720 window shows.
# Window dumps are checked and kept as PNG files in WT_E2E_KEEP (if set) for a person to look at.
# Usage: run_wardrobe_e2e.sh GAME PIXELS CONTENT_DIR
set -euo pipefail
game=$1
pixels=$2
content=$3
here=$(cd "$(dirname "$0")" && pwd)
source "$here/e2e_lib.sh"
e2e_window_setup 1400x1100x24

log=$work/wardrobe.log
WT_CONTENT_DIR=$content "$game" --scene 1 --ads off --data-dir "$work/data" --cache-dir "$work/cache" --log "$log" \
  --frames 100000 2>"$work/wardrobe.err" &
game_pid=$!
wait_log "$log" "stickers/hair/hair_3" 60  # start-up done: the default hair is on
win=$(xdotool search --sync --onlyvisible --name '^Wardrobe Town$' | head -n1)
[ -n "$win" ] || fail "no window titled Wardrobe Town"

# count_log TEXT: how many lines equal "[I] TEXT" (wait_count, from e2e_lib.sh, waits on it).
count_log() { grep -cxF -- "[I] $1" "$log" || true; }
# wait_count_all TEXT N: waits until at least N lines contain TEXT.
wait_count_all() {
  local i
  for i in $(seq 1 300); do
    [ "$(grep -c -- "$1" "$log" || true)" -ge "$2" ] && return 0
    sleep 0.1
  done
  fail "fewer than $2 log lines with \"$1\""
}
# Positions in the 540x960 window (the 1080x1920 canvas at half size).
click() { click_window "$@"; }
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
  keep_png "$1"
}
# glance NAME: dumps the window as soon as it has been drawn, for screens that never stand
# still (the newest shop on the map rocks all the time).
glance() {
  local i
  for i in $(seq 1 120); do
    xwd -silent -id "$win" >"$work/$1.xwd"
    if "$pixels" varied "$work/$1.xwd" >/dev/null; then
      keep_png "$1"
      return 0
    fi
    sleep 0.25
  done
  fail "glance $1: the window stayed blank"
}
doll="0.25 0.1 0.72 0.6"  # the doll's box in the window, as fractions
list="0.04 0.73 0.96 0.88"  # the item list
arrow_left="0.02 0.64 0.09 0.69"
arrow_right="0.91 0.64 0.98 0.69"
count_all() { grep -c -- "$1" "$log" || true; }

# The game scene opens on the town map; the Play button enters the boutique (stage 0).
glance map
click 415 835 && wait_log "$log" "[I] STAGECHANGE1" 10
shot start

# The tab row's outermost tabs take taps up to their edges; the arrows beside them do not.
stages=$(count_all STAGESET)
n=$(count_log click)
click 477 638 && wait_count click $((n + 1))  # 3 px inside the right edge of "shoes"
click 63 638 && wait_count click $((n + 2))   # 3 px inside the left edge of "dress": it opens again
[ "$(count_all STAGESET)" -eq "$stages" ] || fail "a tap at a tab's edge paged the stage"

# The wheel scrolls the item list sideways, and back.
shot listtop
xdotool mousemove --window "$win" 270 775 click 5 click 5
shot wheeled listtop
"$pixels" region-differ "$work/listtop.png" "$work/wheeled.png" $list 0.05 || fail "the wheel did not scroll"
xdotool click 4 click 4 click 4
shot unwheeled wheeled
"$pixels" region-same "$work/listtop.png" "$work/unwheeled.png" $list 0.01 || fail "the wheel did not scroll back"

card 1 "[I] stickers/dress/dress_2"
tab 157 && card 0 "[I] stickers/blouses/blouses_1"
tab 457 && card 0 "[I] stickers/shoes/shoes_1"
click 506 638 && wait_log "$log" "STAGESET1" 10  # next stage: hair, hats, glasses
card 1 "[I] stickers/hair/hair_2"
tab 270 && card 1 "[I] stickers/hats/hats_2"
shot dressed
"$pixels" region-differ "$work/start.png" "$work/dressed.png" $doll 0.05 || fail "the doll looks undressed"

click 490 187  # undo: the hat comes off
shot undo1 dressed
"$pixels" region-differ "$work/dressed.png" "$work/undo1.png" 0.25 0.1 0.72 0.3 0.02 || fail "undo changed nothing"
click 490 187  # undo: the new hair comes off (undo does not bring back what it replaced)
shot undo2 undo1
"$pixels" region-differ "$work/undo1.png" "$work/undo2.png" $doll 0.01 || fail "the second undo changed nothing"

click 490 378  # take everything off: the default hair comes back
shot bare undo2
"$pixels" region-same "$work/start.png" "$work/bare.png" $doll 0.01 || fail "the doll is not back to her start look"

# Page to the last stage and back to the first: each arrow hides at its end, so both are gone.
n=$(count_all STAGESET)
for i in 1 2; do click 510 638 && wait_count_all STAGESET $((n + 2 * i)); done
for i in 1 2 3; do click 30 638 && wait_count_all STAGESET $((n + 4 + 2 * i)); done
shot paged bare
"$pixels" region-differ "$work/start.png" "$work/paged.png" $arrow_left 0.2 || fail "the back arrow is still shown"
"$pixels" region-differ "$work/start.png" "$work/paged.png" $arrow_right 0.2 || fail "the forward arrow is still shown"
# Leave for the menu (the back key closes the open list, then leaves) and come back with a
# fast double tap on the first girl's card: the second tap was aimed at the menu and must not
# reach what lies under it in the game.
xdotool key --window "$win" Escape
sleep 0.3
xdotool key --window "$win" Escape
wait_log "$log" "Scene 0 loaded" 10
shot menu paged
worn=$(count_all "stickers/dress/")
hairs=$(count_log "stickers/hair/hair_3")
# 150 ms apart: the second tap comes while the wardrobe is still loading (that takes over half
# a second here), with the menu still on screen.
xdotool mousemove --window "$win" 77 401 click --repeat 2 --delay 150 1  # the first girl's card
wait_count "Scene 1 loaded" 2
wait_count "stickers/hair/hair_3" $((hairs + 1))
# The game opens on the map again; entering the boutique shows the wardrobe with both arrows.
glance map2
click 415 835 && wait_count STAGECHANGE1 2
shot again menu
"$pixels" region-same "$work/start.png" "$work/again.png" $arrow_left 0.02 || fail "no back arrow after re-entering"
"$pixels" region-same "$work/start.png" "$work/again.png" $arrow_right 0.02 || fail "no forward arrow after re-entering"
sleep 0.5
[ "$(count_all "stickers/dress/")" -eq "$worn" ] || fail "the second tap on the start button put on a dress"

kill "$game_pid"
wait "$game_pid" 2>/dev/null || true
game_pid=""

# Headless at 1280x720 lays out and letterboxes as the 1280x720 window: its screenshot (the
# game screen) equals the window's game screen, and the window's bars take the bar colour.
log=$work/wide.log
WT_CONTENT_DIR=$content "$game" --scene 1 --ads off --window 1280x720 --data-dir "$work/wide-data" --cache-dir "$work/cache" \
  --log "$log" --frames 100000 2>"$work/wide.err" &
game_pid=$!
wait_log "$log" "stickers/hair/hair_3" 60
win=$(xdotool search --sync --onlyvisible --name '^Wardrobe Town$' | head -n1)
# The map never stands still (the newest shop rocks): compare the wardrobe of the boutique.
sleep 1
xdotool mousemove --window "$win" 748 626 click 1  # Play, in the letterboxed game screen
wait_log "$log" "[I] STAGECHANGE1" 20
sleep 3
shot wide
"$pixels" size "$work/wide.xwd" | grep -qx 1280x720 || fail "the window is not 1280x720"
kill "$game_pid"
wait "$game_pid" 2>/dev/null || true
game_pid=""
printf 'wait-frames 30\ntap Map/UI/EnterButton\nlog-wait STAGECHANGE1 20\nwait-seconds 3\nscreenshot %s\nquit\n' \
  "$work/headless-wide.png" >"$work/wide.txt"
WT_CONTENT_DIR=$content "$game" --headless --scene 1 --ads off --window 1280x720 --data-dir "$work/headless-data" \
  --cache-dir "$work/cache" --script "$work/wide.txt" --log "$work/headless.log" 2>"$work/headless.err" ||
  fail "the headless run failed"
"$pixels" size "$work/headless-wide.png" | grep -qx 405x720 || fail "headless 1280x720 is not letterboxed to 405x720"
"$pixels" crop "$work/wide.xwd" 437 0 405 720 "$work/wide-screen.png"
"$pixels" region-same "$work/headless-wide.png" "$work/wide-screen.png" 0 0 1 1 0.02 ||
  fail "the headless picture differs from the window's"
"$pixels" expect "$work/wide.xwd" 0.1 0.5 "#cfdceb" 3 || fail "the bars are not the bar colour"
if [ -n "${WT_E2E_KEEP:-}" ]; then cp "$work/headless-wide.png" "$WT_E2E_KEEP/"; fi
echo "wardrobe end-to-end: dressed, undone twice, undressed; tab edges, wheel, arrows, double tap, letterbox"
