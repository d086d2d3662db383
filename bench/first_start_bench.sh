#!/usr/bin/env bash
# First start against later starts: the whole wardrobe-town process, headless, straight into the
# wardrobe (--scene 1) and quitting after its first drawn frame (--frames 1). A first start finds
# no settings file and writes every default (about 320 keys); a later start finds them all. The
# difference is the cost of those first writes. Timed with hyperfine (scripts/setup.sh installs
# it). The number of keys a first start writes is read with the
# sqlite3 shell when it is installed.
#   bench/first_start_bench.sh [BUILD_DIR] [RUNS]
# Results: docs/reliability.md, section "Settings writes".
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
runs=${2:-20}
game=$build/app/wardrobe-town
[ -x "$game" ] || { echo "missing $game: build the wardrobe-town target" >&2; exit 1; }
command -v hyperfine >/dev/null || { echo "needs hyperfine (scripts/setup.sh)" >&2; exit 1; }
export WT_CONTENT_DIR=${WT_CONTENT_DIR:-$build/content}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
run="$game --headless --scene 1 --frames 1 --cache-dir $work/cache"

"$game" --headless --scene 1 --frames 1 --data-dir "$work/probe" --cache-dir "$work/cache" >/dev/null 2>&1 ||
  { echo "the game does not start here" >&2; exit 1; }
keys=$(sqlite3 "$work/probe/settings.sqlite3" 'SELECT count(*) FROM settings' 2>/dev/null || echo "?")
echo "keys written by a first start: $keys"

mkdir -p "$work/later"
$run --data-dir "$work/later" >/dev/null 2>&1
hyperfine --warmup 2 --runs "$runs" -N --export-markdown "$work/first_start.md" \
  --prepare "rm -rf $work/fresh" \
  --command-name "first start (fresh --data-dir)" "$run --data-dir $work/fresh" \
  --command-name "later start" "$run --data-dir $work/later"
cat "$work/first_start.md"
