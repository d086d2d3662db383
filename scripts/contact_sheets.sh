#!/usr/bin/env bash
# Writes the review sheets of docs/screenshots/ from the real game in a real window (Xvfb,
# clicks with xdotool, window dumps with xwd) and from the generated art:
#   backgrounds.png      every background worn in the wardrobe at 540x960, bottom panel open
#   tab-row.png          the tab row with its arrows at 540x960, 1080x1920 and 1280x720
#   hats-over-hairs.png  every hat over every girl's default hair (artgen --hats-sheet)
# Usage: scripts/contact_sheets.sh [BUILD_DIR (default build)] [OUT_DIR (default docs/screenshots)]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
out=${2:-$root/docs/screenshots}
game=$build/app/wardrobe-town
pixels=$build/tests/e2e/e2e_pixels
artgen=$build/tools/artgen/artgen
content=$build/content
# shellcheck source=../tests/e2e/e2e_lib.sh
source "$root/tests/e2e/e2e_lib.sh"
command -v sqlite3 >/dev/null || fail "sqlite3 is not installed (scripts/setup.sh)"
e2e_window_setup 1400x2000x24
mkdir -p "$out"

# start_game SIZE: the wardrobe in a window of that size, with every background unlocked.
start_game() {
  local data=$work/data-$1
  WT_CONTENT_DIR=$content "$game" --headless --scene 1 --frames 3 --data-dir "$data" --cache-dir "$work/cache" \
    --log "$work/first.log" >/dev/null 2>&1
  sqlite3 "$data/settings.sqlite3" "UPDATE settings SET value = 1 WHERE key LIKE 'bg\_%' ESCAPE '\'"
  log=$work/game-$1.log
  WT_CONTENT_DIR=$content "$game" --scene 1 --window "$1" --data-dir "$data" --cache-dir "$work/cache" \
    --log "$log" --frames 1000000 >/dev/null 2>&1 &
  game_pid=$!
  wait_log "$log" "stickers/hair/hair_3" 60
  win=$(xdotool search --sync --onlyvisible --name '^Wardrobe Town$' | head -n1)
  sleep 1
}
stop_game() {
  kill "$game_pid"
  wait "$game_pid" 2>/dev/null || true
  game_pid=""
}
dump() {
  xwd -silent -id "$win" >"$work/$1.xwd"
  "$pixels" topng "$work/$1.xwd" "$work/$1.png"
}
click() { xdotool mousemove --window "$win" "$1" "$2" click 1; }
stages() { grep -c STAGESET "$log" || true; }

# The tab row, from just above the tabs to just below them (canvas y 1310..1510 from the top).
tabrow=()
for size in 540x960 1080x1920 1280x720; do
  start_game "$size"
  dump "start-$size"
  w=${size%x*} h=${size#*x}
  # The game screen: the largest 9:16 rectangle, centred.
  sw=$w sh=$h
  if [ $((w * 1920)) -gt $((h * 1080)) ]; then sw=$(((h * 1080 + 960) / 1920)); else sh=$(((w * 1920 + 540) / 1080)); fi
  x0=$(((w - sw) / 2)) y0=$(((h - sh) / 2))
  "$pixels" crop "$work/start-$size.xwd" "$x0" $((y0 + sh * 1310 / 1920)) "$sw" $((sh * 200 / 1920)) \
    "$work/tab-row-$size.png"
  tabrow+=("$work/tab-row-$size.png")
  stop_game
done
"$artgen" --montage "$out/tab-row.png" --columns 1 --scale 1 "${tabrow[@]}"

# Every background, worn at 540x960 with the list of stage 3 open.
start_game 540x960
for i in 1 2 3; do
  n=$(stages)
  click 510 708
  for _ in $(seq 1 50); do [ "$(stages)" -ge $((n + 2)) ] && break; sleep 0.1; done
done
backgrounds=()
for i in $(seq 1 16); do
  # One wheel notch scrolls one card; the list stops 11.8 cards in.
  xdotool mousemove --window "$win" 270 845 click --repeat 20 --delay 20 4
  k=$((i - 1)) x=75
  if [ "$k" -gt 11 ]; then x=$(((40 + 244 * k - 2880 + 110) / 2)) k=12; fi
  [ "$k" -gt 0 ] && xdotool click --repeat "$k" --delay 20 5
  sleep 0.3
  click "$x" 845
  wait_log "$log" "stickers/bg/bg_$i" 10
  sleep 2.5  # the confetti settles
  dump "bg_$i"
  backgrounds+=("$work/bg_$i.png")
done
stop_game
"$artgen" --montage "$out/backgrounds.png" --columns 8 --scale 0.4 "${backgrounds[@]}"

"$artgen" --hats-sheet "$out/hats-over-hairs.png" --out "$content" --scale 0.25
echo "contact sheets written to $out"
