#!/usr/bin/env bash
# End-to-end test of the desktop game in a real window: Xvfb, real X input from xdotool,
# the window's pixels read back with xwd and the game's own screenshots.
#   run_e2e.sh GAME E2E_PIXELS FIXTURE_CONTENT REAL_CONTENT
# Part 1 uses a fixture content folder (a start button that loads a second scene whose
# back key returns), so it tests the desktop layer whatever the real scenes look like:
#   click the button -> the game scene shows; Escape -> back to the start screen, pixel for
#   pixel as before; Escape again -> the game quits with exit code 0.
# Part 2 starts the real game content in a window, screenshots it and quits by script.
# Every step waits on what the game writes to its log, never on a fixed delay.
set -euo pipefail
game=$1
pixels=$2
fixture=$3
real=$4
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=e2e_lib.sh
source "$here/e2e_lib.sh"
e2e_window_setup

# The window's pixels as the X server shows them, retried until the check passes: the frame
# the log line announces is shown right after the line is written.
window_check() {
  local name=$1
  shift
  local i
  for i in $(seq 1 50); do
    xwd -silent -id "$win" >"$work/$name.xwd"
    if "$pixels" "$@" >"$work/check.out" 2>&1; then return 0; fi
    sleep 0.1
  done
  fail "window $name: $(cat "$work/check.out")"
}

# --- Part 1: the fixture scenes ---------------------------------------------------------
log=$work/fixture.log
cat >"$work/fixture.txt" <<SCRIPT
wait-frames 2
screenshot $work/menu.png
log-wait "StartScreen: loading the game" 60
log-wait "Scene 1 loaded" 10
wait-frames 2
screenshot $work/game.png
log-wait "StartScreen: back key, loading scene 0" 60
log-wait "Scene 0 loaded" 10
wait-frames 2
screenshot $work/back.png
SCRIPT
WT_CONTENT_DIR=$fixture "$game" --data-dir "$work/data" --cache-dir "$work/cache" --log "$log" \
  --script "$work/fixture.txt" --frames 6000 2>"$work/fixture.err" &
game_pid=$!

wait_log "$log" "Script: screenshot $work/menu.png written"
win=$(xdotool search --sync --onlyvisible --name '^Wardrobe Town$' | head -n1)
[ -n "$win" ] || fail "no window titled Wardrobe Town"
geometry=$(xdotool getwindowgeometry "$win")
echo "$geometry" | grep -q "Geometry: 540x960" || fail "window is not 540x960: $geometry"
"$pixels" size "$work/menu.png" | grep -qx 540x960 || fail "screenshot is not 540x960"
# The start button, a pink 600 x 600 square of the 1080 x 1920 canvas centred at (340, 1460)
# from the lower left, is at (170, 230) from the window's top left, with the camera's dark
# blue around it; off the centre, so that a mirrored mapping of either axis misses it.
bx=0.315 by=0.24
"$pixels" expect "$work/menu.png" $bx $by '#ff8fab' 4 || fail "menu: no start button"
"$pixels" expect "$work/menu.png" 0.5 0.9 '#204060' 4 || fail "menu: background is not the camera's colour"
"$pixels" expect "$work/menu.png" $bx 0.76 '#204060' 4 || fail "menu: button drawn upside down"
window_check menu expect "$work/menu.xwd" $bx $by '#ff8fab' 4
window_check menu-bottom expect "$work/menu-bottom.xwd" 0.5 0.9 '#204060' 4

# A real click on the button: press, a moment, release.
xdotool mousemove --window "$win" 170 230 mousedown 1 sleep 0.1 mouseup 1
wait_log "$log" "StartScreen: loading the game" 10
wait_log "$log" "Script: screenshot $work/game.png written"
"$pixels" differ "$work/menu.png" "$work/game.png" $bx $by || fail "the click changed nothing"
"$pixels" expect "$work/game.png" 0.5 0.5 '#30a050' 4 || fail "game scene not shown after the click"
window_check game expect "$work/game.xwd" 0.5 0.5 '#30a050' 4

# Escape: the back key acts on release and returns to the start screen.
xdotool keydown Escape sleep 0.1 keyup Escape
wait_log "$log" "StartScreen: back key, loading scene 0" 10
wait_log "$log" "Script: screenshot $work/back.png written"
"$pixels" same "$work/menu.png" "$work/back.png" 0 || fail "back did not restore the start screen"
window_check back expect "$work/back.xwd" $bx $by '#ff8fab' 4

# Escape on the start screen quits; the finished script leaves a clean exit.
xdotool keydown Escape sleep 0.1 keyup Escape
wait_exit 30
[ "$game_status" -eq 0 ] || fail "the game exited with $game_status"
grep -qF "StartScreen: back key, quitting" "$log" || fail "the game ended, but not by the back key"

# --- Part 2: the real content in a window ----------------------------------------------
log=$work/real.log
cat >"$work/real.txt" <<SCRIPT
wait-frames 3
screenshot $work/real.png
quit
SCRIPT
WT_CONTENT_DIR=$real "$game" --data-dir "$work/data2" --cache-dir "$work/cache2" --log "$log" \
  --script "$work/real.txt" --frames 600 2>"$work/real.err" &
game_pid=$!
wait_exit 60
[ "$game_status" -eq 0 ] || fail "the real game exited with $game_status"
"$pixels" varied "$work/real.png" || fail "the real start scene drew a blank screen"

[ -n "${WT_E2E_KEEP:-}" ] && cp "$work"/*.png "$work"/*.xwd "$WT_E2E_KEEP"/
echo "e2e: 2 passed, 0 failed"
