#!/usr/bin/env bash
# End-to-end: the real main menu in a real window under Xvfb, driven by real clicks (xdotool).
# Each girl of the level chooser in turn: click her card, the game opens on the town map with
# her (her own default hair goes on), Escape comes back to the menu, which opens on the level chooser again.
# Then mute in the settings, quit with the back key, start again (mute is not kept: the sound
# button shows sound on) and mute and unmute. Window dumps are kept in WT_E2E_KEEP if set.
# Usage: run_menu_e2e.sh GAME PIXELS CONTENT_DIR
set -euo pipefail
game=$1
pixels=$2
content=$3
here=$(cd "$(dirname "$0")" && pwd)
source "$here/e2e_lib.sh"
e2e_window_setup

log=$work/menu.log
# The banner of the simulated network would come in after a moment and change the screens
# compared here: this run is about the menu, so it has no ads.
start_game() {
  WT_CONTENT_DIR=$content "$game" --ads off --data-dir "$work/data" --cache-dir "$work/cache" --log "$log" \
    --frames 100000 2>>"$work/menu.err" &
  game_pid=$!
  wait_log "$log" "Scene 0 loaded" 60
  win=$(xdotool search --sync --onlyvisible --name '^Wardrobe Town$' | head -n1)
  [ -n "$win" ] || fail "no window titled Wardrobe Town"
}
click() { click_window "$@"; }
escape() { xdotool key --window "$win" Escape; }
# shot NAME [TRIES]: dumps the window once nothing on it moves any more (the slide-in has
# ended), trying TRIES times (120 unless given) a quarter of a second apart.
shot() {
  local prev="" i
  for i in $(seq 1 "${2:-120}"); do
    xwd -silent -id "$win" >"$work/$1.xwd"
    if "$pixels" varied "$work/$1.xwd" >/dev/null; then
      if [ -n "$prev" ] && "$pixels" same "$prev" "$work/$1.xwd" 0 >/dev/null; then break; fi
      cp "$work/$1.xwd" "$work/$1.prev.xwd"
      prev=$work/$1.prev.xwd
    fi
    sleep 0.25
  done
  [ -n "$prev" ] || fail "shot $1: the window stayed blank"
  keep_png "$1"
}

# Panels fade in to one frame's step short of full alpha, and the desktop's frames are as long as
# they take, so two visits to a panel differ a little in the alpha of its content.
tol=48
start_game
shot menu-levels
# The eight cards of the 540x960 window: four columns, two rows.
hairs=(hair_3 hair_4 hair_8 hair_13 hair_25 hair_53 hair_29 hair_55)
for i in 0 1 2 3 4 5 6 7; do
  x=$((77 + 128 * (i % 4)))
  y=$((401 + 258 * (i / 4)))
  click $x $y
  wait_count "Scene 1 loaded" $((i + 1))
  wait_count "stickers/hair/${hairs[$i]}" 1
  # The town map never stands still (its clouds drift): this dump is only kept to look at.
  shot "map-girl-$((i + 1))" 8
  escape
  wait_count "Scene 0 loaded" $((i + 2))
  shot "back-$i"
  "$pixels" same "$work/menu-levels.xwd" "$work/back-$i.xwd" "$tol" >/dev/null ||
    fail "back from girl $((i + 1)): the menu did not open on the level chooser"
done

# Settings from the level chooser (its top-right button), then mute.
click 488 51
shot menu-settings
n=$(count_log "lostALife")
click 397 395
wait_count "lostALife" $((n + 1))  # muting writes every sound's name
shot menu-settings-muted
"$pixels" same "$work/menu-settings.xwd" "$work/menu-settings-muted.xwd" 0 >/dev/null &&
  fail "mute changed nothing on screen"
escape  # settings -> level chooser
shot back-to-levels
escape  # level chooser -> main panel
shot menu-main
escape  # main panel: quit
wait_exit 30
[ "$game_status" -eq 0 ] || fail "the game exited with $game_status"

# A new start forgets the mute: the settings show the sound-on state again.
start_game
shot restart-levels
click 488 51
shot restart-settings
"$pixels" same "$work/menu-settings.xwd" "$work/restart-settings.xwd" "$tol" >/dev/null ||
  fail "after a restart the sound button does not show sound on"
n=$(count_log "lostALife")
click 397 395
wait_count "lostALife" $((n + 1))
click 397 395  # the sound-on button now sits in the same place: unmute
shot restart-unmuted
"$pixels" same "$work/menu-settings.xwd" "$work/restart-unmuted.xwd" "$tol" >/dev/null ||
  fail "unmute did not bring the sound-on state back"
escape
shot restart-back-to-levels
escape
shot restart-main
escape
wait_exit 30
[ "$game_status" -eq 0 ] || fail "the game exited with $game_status"
echo "menu e2e: ok"
