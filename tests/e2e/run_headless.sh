#!/usr/bin/env bash
# The real wardrobe-town binary run headless: exit codes for bad arguments, failing and
# unfinished scripts and missing content, and a scripted round trip through the fixture
# scenes (tap by scene path, back, back to quit).
#   run_headless.sh GAME FIXTURE_CONTENT
set -euo pipefail
game=$1
fixture=$2
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=e2e_lib.sh
source "$here/e2e_lib.sh"
e2e_setup
export WT_CONTENT_DIR=$fixture
passed=0

# expect_exit CODE NAME ARGS...: runs the game headless and checks its exit code.
expect_exit() {
  local want=$1 name=$2
  shift 2
  local got=0
  "$game" --headless --data-dir "$work/data" --cache-dir "$work/cache" "$@" >"$work/out" 2>"$work/err" || got=$?
  [ "$got" -eq "$want" ] || fail "$name: exit code $got, expected $want; stderr: $(cat "$work/err")"
  passed=$((passed + 1))
}

# Bad command lines: exit 2 and exactly one line on stderr.
bad_args() {
  local name=$1
  shift
  expect_exit 2 "$name" "$@"
  [ "$(wc -l <"$work/err")" -eq 1 ] || fail "$name: stderr is not one line: $(cat "$work/err")"
}
bad_args "window size" --window 12x
bad_args "unknown switch" --fullscreen
bad_args "unknown development command" --dev "no such command"
bad_args "unknown scene" --scene 7
bad_args "missing script" --script "$work/none.txt"
printf 'wait-frames 1\njump Canvas/Start\n' >"$work/bad.txt"
bad_args "bad script" --script "$work/bad.txt"
grep -qF "bad.txt:2: unknown command 'jump'" "$work/err" || fail "bad script: the line is not named"

expect_exit 0 "version" --version
grep -q '^wardrobe-town ' "$work/out" || fail "version: $(cat "$work/out")"

expect_exit 0 "frame limit" --frames 5 --log "$work/frames.log"
grep -qF "Stopped after 5 frames" "$work/frames.log" || fail "frame limit: not 5 frames"

# A tap at a path that shows nothing stops the script: exit 1, the line named in the log.
printf 'wait-frames 1\ntap Canvas/Missing\nquit\n' >"$work/missing.txt"
expect_exit 1 "missing object" --script "$work/missing.txt" --frames 100 --log "$work/missing.log"
grep -qF "missing.txt:2: tap: no object at scene path 'Canvas/Missing'" "$work/missing.log" ||
  fail "missing object: no error naming the line"

# A script still waiting when the frame limit ends the run fails too.
printf 'wait-frames 50\nquit\n' >"$work/long.txt"
expect_exit 1 "unfinished script" --script "$work/long.txt" --frames 10 --log "$work/long.log"
grep -qF "did not finish: stopped at line 1" "$work/long.log" || fail "unfinished script: not reported"

# Round trip: start button -> game scene -> back -> start screen -> back quits.
cat >"$work/trip.txt" <<SCRIPT
wait-frames 1
tap Canvas/Start
log-wait "Scene 1 loaded" 5
back
log-wait "Scene 0 loaded" 5
screenshot $work/trip.png
back
SCRIPT
expect_exit 0 "round trip" --script "$work/trip.txt" --frames 200 --log "$work/trip.log"
grep -qF "StartScreen: back key, quitting" "$work/trip.log" || fail "round trip: did not quit by the back key"
[ -f "$work/trip.png" ] || fail "round trip: no screenshot"

# No content: a clear line and exit 1, not a crash.
WT_CONTENT_DIR=$work/nothing expect_exit 1 "missing content" --frames 1 --log "$work/none.log"
grep -qF "Game content not found" "$work/none.log" || fail "missing content: not reported"

# A start scene that cannot be built: exit 1 with a line on stderr, not an empty screen.
mkdir -p "$work/broken/scenes"
printf '{"objects": [{"name": "Canvas", "components": [{"type": "NoSuchComponent"}]}]}\n' >"$work/broken/scenes/menu.json"
printf '{"objects": []}\n' >"$work/broken/scenes/game.json"
WT_CONTENT_DIR=$work/broken expect_exit 1 "broken start scene" --frames 5 --log "$work/broken.log"
grep -qF "Start scene 0 could not be loaded" "$work/broken.log" || fail "broken start scene: not reported"
grep -qF "could not be loaded" "$work/err" || fail "broken start scene: nothing on stderr"

echo "headless: $passed passed, 0 failed"
