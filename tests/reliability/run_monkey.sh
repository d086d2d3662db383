#!/usr/bin/env bash
# The monkey test through the real executable: headless, random taps on shown buttons and on the
# screen and random back presses (the `monkey` script command) until FRAMES frames have run from
# the menu and FRAMES from the wardrobe, in one settings folder that starts fresh. The back key on
# the menu quits the game; the test then starts it again with the next seed. Fails on an error line
# (the monkey checks before every frame), a non-zero exit, a sanitizer report (in the asan build
# every fault ends the process), a settings file found damaged, or a negative coin balance ("money")
# in the file after a run (read with the sqlite3 shell when it is installed).
#   run_monkey.sh GAME CONTENT_DIR [FRAMES] [SEED]
# Long runs by hand: docs/reliability.md.
set -euo pipefail
game=$1
export WT_CONTENT_DIR=$2
frames=${3:-1500}
seed=${4:-1}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

total=0
for scene in 0 1; do
  done_frames=0 starts=0
  while [ "$done_frames" -lt "$frames" ]; do
    printf 'monkey %s %s\nquit\n' "$((frames - done_frames))" "$seed" >"$work/monkey.txt"
    code=0
    "$game" --headless --scene "$scene" --data-dir "$work/data" --cache-dir "$work/cache" \
      --pictures-dir "$work/pictures" --script "$work/monkey.txt" --log "$work/log.txt" >/dev/null \
      2>"$work/err" || code=$?
    ran=$(sed -n 's/.*Script: monkey ran \([0-9]*\) frames.*/\1/p' "$work/log.txt" | tail -1)
    if [ "$code" -ne 0 ] || [ -z "$ran" ]; then
      echo "monkey from scene $scene, seed $seed, failed with exit code $code:" >&2
      grep -E "^\[E\]|Script" "$work/log.txt" | tail -5 >&2 || true
      tail -30 "$work/err" >&2
      exit 1
    fi
    if grep -q "is damaged" "$work/log.txt"; then
      echo "monkey from scene $scene, seed $seed: the settings file was found damaged" >&2
      exit 1
    fi
    if command -v sqlite3 >/dev/null && [ -f "$work/data/settings.sqlite3" ]; then
      money=$(sqlite3 "$work/data/settings.sqlite3" "SELECT value FROM settings WHERE key = 'money'")
      if [ -n "$money" ] && [ "$money" -lt 0 ]; then
        echo "monkey from scene $scene, seed $seed: negative balance $money" >&2
        exit 1
      fi
    fi
    done_frames=$((done_frames + ran + 1))
    starts=$((starts + 1))
    seed=$((seed + 1))
  done
  total=$((total + done_frames))
  echo "monkey from scene $scene: $done_frames frames in $starts starts: clean"
done
echo "monkey: $total frames clean (last seed $((seed - 1)))"
