#!/usr/bin/env bash
# End-to-end, black box: the shipped game headless with an input script and a fresh data
# folder. A locked dress priced 30 is bought with the starting 100 coins: the log says so and
# the settings store holds the new balance and the item's flag while the game still runs.
# Then the coin video of the simulated ad network is watched to the end: 25 coins more.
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
setting() { sqlite3 "$store" "select value from settings where key = '$1'"; }
# expect_setting KEY VALUE: the store holds it within a second of the log line (the game logs a
# change just before it writes it), while the game still runs.
expect_setting() {
  local i
  for i in $(seq 1 20); do
    [ "$(setting "$1")" = "$2" ] && return 0
    sleep 0.05
  done
  fail "$1 is stored as $(setting "$1"), expected $2"
}

# A landscape window shows the list's sixth dress (the first locked one) without scrolling.
cat >"$work/buy.txt" <<'SCRIPT'
log-wait "Banner loaded" 30
tap Canvas/Wardrobe/BottomPanel/ItemList/Content/dress_6
wait-seconds 1
tap Canvas/Wardrobe/UnlockOffer/Box/CoinBuy
log-wait "NEW AM = 70 CURRMONEY70" 10
wait-seconds 20
tap Canvas/Wardrobe/CoinVideo
log-wait "ADS : SHOW START" 10
log-wait "ADDED 25 MONEY" 60
wait-seconds 20
quit
SCRIPT
log=$work/economy.log
WT_CONTENT_DIR=$content "$game" --headless --scene 1 --window 960x540 --data-dir "$work/data" \
  --cache-dir "$work/cache" --log "$log" --script "$work/buy.txt" --frames 20000 >/dev/null 2>&1 &
game_pid=$!

wait_log "$log" "NEW AM = 70 CURRMONEY70" 60
# Stored at once: before the game has quit (it is still counting the label down).
kill -0 "$game_pid" 2>/dev/null || fail "the game ended before the store could be read"
expect_setting money 70
expect_setting dress_6 1
kill -0 "$game_pid" 2>/dev/null || fail "the game ended before the store was read"

wait_log "$log" "ADDED 25 MONEY" 60
grep -qxF "[I] ADS : SHOW COMPLETE rewarded_plus" "$log" || fail "the coin video did not complete"
grep -qxF "[I] COMPLETED" "$log" || fail "the coin video's state was not logged"
expect_setting money 95
kill -0 "$game_pid" 2>/dev/null || fail "the game ended before the store was read"

wait_exit 60
[ "$game_status" -eq 0 ] || fail "the script failed (exit $game_status)"
echo "economy end-to-end: bought for 30 coins (70 left), coin video watched (95)"
