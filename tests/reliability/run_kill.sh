#!/usr/bin/env bash
# Kill tests through the real executable: the game is started with a fresh settings folder and
# killed with SIGKILL at a random moment, ROUNDS times, in turn: during its first-start writes
# (about 320 defaults), while a monkey taps through the screens (purchases, unlocks), or while it
# takes one snapshot after another. After each kill:
# - the settings file passes SQLite's integrity check;
# - a first start's writes land together: the file holds none of the defaults or all of them,
#   each with the value a complete first start writes;
# - the coin balance ("money") is never negative;
# - every snapshot in the data folder is a whole PNG, every one the picture counter ("iter")
#   counts is there, and the counter counts every snapshot the log reported saved;
# - the snapshot rounds share one data folder, so each starts where a kill left the last one: no
#   snapshot is ever replaced (each keeps the bytes it was first seen with) and every one reported
#   saved is there;
# - the next start opens it without finding damage.
#   run_kill.sh GAME CONTENT_DIR [ROUNDS]
set -euo pipefail
game=$1
export WT_CONTENT_DIR=$2
rounds=${3:-20}
command -v sqlite3 >/dev/null || { echo "run_kill.sh needs the sqlite3 shell (scripts/setup.sh)" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A store killed before its table was made is a sound, empty database: it has no settings.
has_table() { [ "$(sqlite3 "$1" "SELECT count(*) FROM sqlite_master WHERE name = 'settings'")" != 0 ]; }
# Every setting of FILE as key=value lines.
dump() { if has_table "$1"; then sqlite3 "$1" "SELECT key || '=' || quote(value) FROM settings ORDER BY key"; fi; }
# The stored value of KEY in FILE; empty when there is none.
value() { if has_table "$1"; then sqlite3 "$1" "SELECT value FROM settings WHERE key = '$2'"; fi; }
# The game itself replaces the shell (exec), so that a job started with `start ... &` has the game's
# pid in $! and the kill reaches it; --frames bounds every run should a kill be missed.
start() { exec "$game" --headless --scene 1 --cache-dir "$work/cache" --pictures-dir "$work/pictures" "$@"; }

# What a complete first start writes.
(start --frames 2 --data-dir "$work/reference" >/dev/null 2>&1)
dump "$work/reference/settings.sqlite3" >"$work/reference.txt"
defaults=$(wc -l <"$work/reference.txt")
[ "$defaults" -gt 100 ] || { echo "a first start wrote only $defaults settings" >&2; exit 1; }

printf 'monkey 100000 %s\n' "$RANDOM" >"$work/monkey.txt"
# Snapshots one after another: into the wardrobe, the camera, out through the final frame's exit to
# the menu, back into the game. Without ads, which would come in between.
{
  for _ in $(seq 1 40); do
    printf '%s\n' 'wait-seconds 0.5' 'tap Map/UI/EnterButton' 'log-wait "STAGECHANGE1" 10' 'wait-frames 2' \
      'tap Canvas/Wardrobe/TopBar/CameraButton' 'log-wait "Saved image to doll gallery" 30' 'wait-frames 2' \
      'tap Canvas/Photo/FinalFrame/Exit/Icon' 'log-wait "Scene 0 loaded" 30' 'wait-frames 2' \
      'tap Canvas/ChooseLevel/Girls/girl_1' 'log-wait "Scene 1 loaded" 30'
  done
} >"$work/snapshots.txt"
# True if the file ends with a PNG's closing chunk: it was written whole.
whole_png() { [ "$(tail -c 12 "$1" | od -An -tx1 | tr -d ' \n')" = 0000000049454e44ae426082 ]; }
check_snapshots() {
  local data=$1 round=$2 iter saved f n sum
  iter=0
  [ ! -f "$data/settings.sqlite3" ] || iter=$(value "$data/settings.sqlite3" iter)
  iter=${iter:-0}
  for f in "$data"/"Wardrobe Town"*.png; do
    [ -e "$f" ] || continue
    whole_png "$f" || { echo "round $round: snapshot $f is not a whole PNG" >&2; exit 1; }
    sum=$(sha1sum <"$f" | cut -c1-40)
    n=${f##*/}
    if [ -n "${seen[$n]:-}" ] && [ "${seen[$n]}" != "$sum" ]; then
      echo "round $round: snapshot $n was replaced" >&2
      exit 1
    fi
    seen[$n]=$sum
  done
  for n in $(seq 0 $((iter - 1))); do
    [ -f "$data/Wardrobe Town$n.png" ] || { echo "round $round: counted snapshot $n is missing" >&2; exit 1; }
  done
  saved=$(grep -c "^\[I\] Saved image to doll gallery" "$data/run.log" || true)
  temps=$((temps + $(find "$data" -maxdepth 1 -name ".writing-*" | wc -l)))
  photos=$(find "$data" -maxdepth 1 -name "Wardrobe Town*.png" | wc -l)
  [ "$photos" -ge $((snapshots + saved)) ] ||
    { echo "round $round: $((snapshots + saved)) snapshots reported saved, $photos there" >&2; exit 1; }
  snapshots=$((snapshots + saved))
}
declare -A seen
empty=0 whole=0 snapshots=0 temps=0
for round in $(seq 1 "$rounds"); do
  data=$work/round$round
  [ $((round % 3)) -ne 0 ] || data=$work/photos
  mkdir -p "$data"
  rm -f "$data/run.log" "$data/after.log"  # logs are appended to
  case $((round % 3)) in
    1)
      start --frames 100000 --data-dir "$data" >/dev/null 2>&1 &  # first start, killed during or after its writes
      delay_ms=$((RANDOM % 1500))
      ;;
    2)
      (start --frames 2 --data-dir "$data" >/dev/null 2>&1)
      start --frames 100000 --data-dir "$data" --script "$work/monkey.txt" >/dev/null 2>&1 &  # tapping around
      delay_ms=$((200 + RANDOM % 1500))
      ;;
    0)
      start --frames 1000000 --data-dir "$data" --ads unsupported --script "$work/snapshots.txt" \
        --log "$data/run.log" >/dev/null 2>&1 &
      delay_ms=$((300 + RANDOM % 3000))
      ;;
  esac
  pid=$!
  sleep "$((delay_ms / 1000)).$(printf "%03d" $((delay_ms % 1000)))"
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  if kill -0 "$pid" 2>/dev/null; then echo "round $round: the game outlived its kill" >&2; exit 1; fi
  file=$data/settings.sqlite3
  [ -f "$file" ] || { empty=$((empty + 1)); continue; }
  verdict=$(sqlite3 "$file" "PRAGMA integrity_check" 2>&1)
  [ "$verdict" = ok ] || { echo "round $round: integrity check: $verdict" >&2; exit 1; }
  money=$(value "$file" money)
  [ -z "$money" ] || [ "$money" -ge 0 ] || { echo "round $round: negative balance $money" >&2; exit 1; }
  [ $((round % 3)) -ne 0 ] || check_snapshots "$data" "$round"
  if [ $((round % 3)) -eq 1 ]; then
    rows=$(dump "$file" | wc -l)
    if [ "$rows" -eq 0 ]; then
      empty=$((empty + 1))
    elif dump "$file" | cmp -s - "$work/reference.txt"; then
      whole=$((whole + 1))
    else
      echo "round $round: killed first start left $rows of $defaults defaults, or other values:" >&2
      dump "$file" | diff - "$work/reference.txt" | head -10 >&2
      exit 1
    fi
  fi
  (start --frames 1 --data-dir "$data" --log "$data/after.log" >/dev/null 2>&1) || true
  [ -f "$data/after.log" ] || { echo "round $round: the next start did not run" >&2; exit 1; }
  if grep -q "is damaged" "$data/after.log"; then
    echo "round $round: the next start found the file damaged" >&2
    exit 1
  fi
done
echo "kill test: $rounds rounds clean; killed first starts left $empty empty and $whole whole stores;" \
  "$snapshots snapshots reported saved before the kills, all there and whole, none replaced" \
  "($temps writes cut off, removed at the next start)"
