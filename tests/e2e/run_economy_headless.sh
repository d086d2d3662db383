#!/usr/bin/env bash
# End-to-end, black box: the shipped game headless with an input script and a fresh data
# folder. A locked dress priced 30 is bought with the starting 100 coins: the log says so, and
# the settings store holds the new balance and the item's flag while the game still runs (the
# game is then killed, so nothing written at exit could count). A second run watches the coin
# video of the simulated ad network to the end: 25 coins more.
#   run_economy_headless.sh GAME CONTENT_DIR
set -euo pipefail
game=$1
content=$2
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=e2e_lib.sh
source "$here/e2e_lib.sh"
e2e_setup
command -v sqlite3 >/dev/null || fail "sqlite3 is not installed (scripts/setup.sh installs it)"

store=$work/data/settings.sqlite3
setting() { sqlite3 "$store" "select value from settings where key = '$1'" 2>/dev/null || true; }
# expect_setting KEY VALUE: the store holds it within a few seconds of the log line (the game
# logs a change just before it writes it), while the game still runs.
expect_setting() {
  local i
  for i in $(seq 1 100); do
    [ "$(setting "$1")" = "$2" ] && return 0
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.05
  done
  fail "$1 is stored as '$(setting "$1")', expected $2, while the game runs"
}
# run NAME: starts the game on the script NAME.txt (each ends waiting, to be killed).
run() {
  log=$work/$1.log
  # A landscape window shows the list's sixth dress (the first locked one) without scrolling;
  # a small one keeps sanitizer builds quick.
  WT_CONTENT_DIR=$content "$game" --headless --scene 1 --window 480x270 --data-dir "$work/data" \
    --cache-dir "$work/cache" --log "$log" --script "$work/$1.txt" >/dev/null 2>&1 &
  game_pid=$!
}
stop() {
  kill -9 "$game_pid" 2>/dev/null || true
  wait "$game_pid" 2>/dev/null || true
  game_pid=""
}

cat >"$work/buy.txt" <<'SCRIPT'
log-wait "Banner loaded" 60
tap Map/UI/EnterButton
log-wait "STAGECHANGE1" 10
wait-frames 2
drag 900 370 500 370 40
wait-seconds 1.5
tap Canvas/Wardrobe/BottomPanel/ItemList/Content/dress_6
wait-seconds 1
tap Canvas/Wardrobe/UnlockOffer/Box/CoinBuy
wait-seconds 600
SCRIPT
run buy
wait_log "$log" "NEW AM = 70 CURRMONEY70" 200
expect_setting money 70
expect_setting dress_6 1
stop

cat >"$work/coins.txt" <<'SCRIPT'
log-wait "Banner loaded" 60
tap Map/UI/EnterButton
log-wait "STAGECHANGE1" 10
wait-frames 2
tap Canvas/Wardrobe/CoinVideo
wait-seconds 600
SCRIPT
run coins
wait_log "$log" "ADS : SHOW START" 200
wait_log "$log" "ADDED 25 MONEY" 200
grep -qxF "[I] ADS : SHOW COMPLETE rewarded_plus" "$log" || fail "the coin video did not complete"
grep -qxF "[I] COMPLETED" "$log" || fail "the coin video's state was not logged"
expect_setting money 95
stop
echo "economy end-to-end: bought for 30 coins (70 left), coin video watched (95)"
