#!/usr/bin/env bash
# Limits of the machine and of the player, through the real executable:
# - a file-size limit (ulimit -f) reached by a snapshot and by a first start's settings write: the
#   write fails like a full disk (logged, its temporary file removed) and the game goes on to the
#   end of its script (exit 0), instead of being ended by SIGXFSZ;
# - two copies on one data folder: the second finds the folder in use, says so, exits 1 and writes
#   nothing into it; once the first has gone (killed), the next start runs;
# - temporary files left by writes cut off by kills are removed at the next start.
#   run_limits.sh GAME CONTENT_DIR
set -euo pipefail
game=$1
export WT_CONTENT_DIR=$2
work=$(mktemp -d)
trap 'kill -KILL ${first:-} 2>/dev/null || true; rm -rf "$work"' EXIT
fail() { echo "limits: $*" >&2; exit 1; }
# The game replaces the shell (exec): run in a subshell, or as a job whose $! is the game's pid.
run() { exec "$game" --headless --scene 1 --cache-dir "$work/cache" --pictures-dir "$work/pictures" --ads unsupported "$@"; }
temporaries() { find "$@" -name '.writing-*' 2>/dev/null | wc -l; }

# A snapshot past the limit: the settings file (16 KB) fits under 40 KB, the picture (70 KB at the
# headless 540 x 960) does not.
printf '%s\n' 'wait-seconds 0.5' 'tap Map/UI/EnterButton' 'log-wait "STAGECHANGE1" 10' 'wait-frames 2' \
  'tap Canvas/Wardrobe/TopBar/CameraButton' 'log-wait "The picture was not saved" 30' 'wait-frames 3' \
  'quit' >"$work/photo.txt"
(run --frames 2 --data-dir "$work/photo" >/dev/null 2>&1)
code=0
(ulimit -f 40 && run --frames 5000 --data-dir "$work/photo" --script "$work/photo.txt" --log "$work/photo.log" \
  >/dev/null 2>"$work/photo.err") || code=$?
[ "$code" -eq 0 ] || fail "a snapshot past the file-size limit ended the game with exit code $code"
grep -q "The picture was not saved to .*File too large" "$work/photo.log" ||
  fail "the failed snapshot was not logged with its reason: $(grep -E '^\[(E|W)\]' "$work/photo.log" | head -3)"
[ "$(temporaries "$work/photo")" -eq 0 ] || fail "the failed snapshot left its temporary file"
! ls "$work/photo"/"Wardrobe Town"*.png >/dev/null 2>&1 || fail "a cut-off snapshot is listed"

# A first start whose settings write goes past the limit.
code=0
(ulimit -f 8 && run --frames 30 --data-dir "$work/first" --log "$work/first.log" >/dev/null 2>&1) || code=$?
[ "$code" -eq 0 ] || fail "a first start past the file-size limit ended with exit code $code"
grep -q "Could not save settings" "$work/first.log" || fail "the failed settings write was not logged"

# Two copies on one data folder.
mkdir -p "$work/shared"
run --frames 1000000 --data-dir "$work/shared" --log "$work/first-copy.log" >/dev/null 2>&1 &
first=$!
for _ in $(seq 1 200); do
  grep -q "Scene 1 loaded" "$work/first-copy.log" 2>/dev/null && break
  sleep 0.05
done
grep -q "Scene 1 loaded" "$work/first-copy.log" || fail "the first copy did not start"
sleep 0.3  # its first frame's settings are committed
before=$(cd "$work/shared" && find . -type f -printf '%p %s %T@\n' | sort)
code=0
(run --frames 100 --data-dir "$work/shared" --log "$work/second-copy.log" >/dev/null 2>"$work/second.err") || code=$?
[ "$code" -eq 1 ] || fail "the second copy on one data folder ended with exit code $code, not 1"
grep -q "is in use by another running copy of the game" "$work/second.err" || fail "the second copy did not say why"
grep -q "Not starting: " "$work/second-copy.log" || fail "the second copy did not log why"
! grep -q "Scene 1 loaded" "$work/second-copy.log" || fail "the second copy started a scene"
after=$(cd "$work/shared" && find . -type f -printf '%p %s %T@\n' | sort)
[ "$before" = "$after" ] || fail "the second copy changed the data folder: $(diff <(echo "$before") <(echo "$after"))"
kill -KILL "$first"
wait "$first" 2>/dev/null || true
first=

# A killed copy's leftovers and lock: the next start runs and removes the temporaries.
for f in .writing-Ab3xYz .writing-000000; do echo cut off >"$work/shared/$f"; done
mkdir -p "$work/cache/doll gallery" && echo cut off >"$work/cache/doll gallery/.writing-q1W2e3"
(run --frames 3 --data-dir "$work/shared" --log "$work/third-copy.log" >/dev/null 2>&1) ||
  fail "the start after a killed copy failed"
[ "$(temporaries "$work/shared" "$work/cache")" -eq 0 ] || fail "leftover temporary files were not removed"
grep -q "Removed 2 unfinished writes left in $work/shared" "$work/third-copy.log" || fail "the removal was not logged"
echo "limits: a snapshot and a first start past a file-size limit failed as writes and the game went on;" \
  "a second copy on one data folder refused with exit 1, the folder untouched; leftovers removed at start"
