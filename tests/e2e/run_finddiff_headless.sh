#!/usr/bin/env bash
# The find-the-difference mini-game, black-box in the shipped game: the real binary headless,
# driven by input scripts through the map's mini-game button. A win (spots revealed on both
# pictures, a miss, a hint request), a loss by misses and a loss by time, each with its log
# lines and the screen that ends the puzzle.
#   run_finddiff_headless.sh GAME CONTENT
set -euo pipefail
game=$1
export WT_CONTENT_DIR=$2
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=e2e_lib.sh
source "$here/e2e_lib.sh"
e2e_setup
seed=7
screen=Canvas/FindDiff/Screen

# run NAME [SWITCHES]: plays $work/NAME.txt headless with a fresh data folder; the log is
# $work/NAME.log.
run() {
  local name=$1 got=0
  shift
  rm -rf "$work/data"
  "$game" --headless --scene 1 --ads off --seed "$seed" --data-dir "$work/data" --cache-dir "$work/cache" \
    --script "$work/$name.txt" --frames 8000 --log "$work/$name.log" "$@" >"$work/$name.out" 2>&1 || got=$?
  [ "$got" -eq 0 ] || fail "$name: exit code $got"
}
expect_line() {
  grep -qF -- "$2" "$work/$1.log" || fail "$1: no log line '$2'"
}

open_and_play='log-wait "Scene 1 loaded" 10
wait-frames 3
tap Map/UI/MiniGameButton
log-wait "FindDiff: opened"
log-wait "HAHARZHAKAPRIKOL"
tap '$screen'/StartScreen/Panel/PlayButton
log-wait "FindDiff: playing"'

# Which picture this seed prepares, and how many differences it has.
printf '%s\nquit\n' "$open_and_play" >"$work/probe.txt"
run probe
picture=$(sed -n 's/.*FindDiffManager: picture \(pair_[0-9]*\).*/\1/p' "$work/probe.log" | head -n1)
spots=$(sed -n 's/.*HAHARZHAKAPRIKOL\([0-9]*\).*/\1/p' "$work/probe.log" | head -n1)
[ -n "$picture" ] && [ -n "$spots" ] || fail "probe: no picture or spot count in the log"
differences=$((spots / 2))
expect_line probe "X RATIO"
expect_line probe "Y RATIO"

# Win: a miss in a corner of the top picture, a hint request, then every difference, the odd
# ones on the top picture and the even ones on the bottom picture.
{
  echo "$open_and_play"
  echo "tap-point 50 1720"
  echo "tap $screen/Header/HintButton"
  for i in $(seq 1 "$differences"); do
    if [ $((i % 2)) -eq 1 ]; then
      echo "tap $screen/ArtAnchor/$picture/Picture/Spot$i"
    else
      echo "tap $screen/BottomView/BottomImg/Spot$i"
    fi
  done
  echo "log-wait \"${spots}OBJ FOUNJD ${spots}OBJ TO WIN\""
  echo "tap $screen/WinScreen/Panel/OkButton"
  echo "wait-frames 2"
  echo "quit"
} >"$work/win.txt"
run win
expect_line win "1OBJ FOUNJD ${spots}OBJ TO WIN"
expect_line win "2OBJ FOUNJD ${spots}OBJ TO WIN"
expect_line win "    Event"
grep -qE '^\[I\] \([0-9]+\.[0-9], [0-9]+\.[0-9]\)    Event$' "$work/win.log" || fail "win: the tap position line has the wrong form"
expect_line win "ADS : SHOW "  # the hint video is asked for (this network fails it)
expect_line win "FindDiff: puzzle won, 20 coins"
[ "$(grep -c "FindDiffManager: picture" "$work/win.log")" -ge 2 ] || fail "win: no new picture after the win"

# Lose by misses: ten taps beside every spot, then the lose panel's retry (it must be shown).
{
  echo "$open_and_play"
  for _ in $(seq 1 10); do echo "tap-point 50 1720"; done
  echo "log-wait \"Find the difference: the missed ones shown\""  # they come before the panel
  echo "wait-frames 1"
  echo "tap $screen/LoseLives/Panel/RetryButton"
  echo "log-wait \"FindDiff: trying the same picture again\""
  echo "quit"
} >"$work/misses.txt"
run misses
[ "$(grep -c "FindDiffManager: picture $picture" "$work/misses.log")" -ge 2 ] || fail "misses: the retry is not the same picture"

# Lose by time: a minute passes, then the time-up screen's retry (it must be shown). Frames of
# 0.1 s keep the minute short to run.
{
  echo "$open_and_play"
  echo "wait-seconds 60.2"
  echo "log-wait \"Find the difference: the missed ones shown\""
  echo "wait-frames 1"
  echo "tap $screen/LoseTime/Panel/RetryButton"
  echo "log-wait \"FindDiff: trying the same picture again\""
  echo "quit"
} >"$work/time.txt"
run time --fixed-dt 0.1

echo "find-the-difference headless: win ($picture, $differences differences), misses, time: passed"
