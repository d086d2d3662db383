#!/usr/bin/env bash
# Damaged settings files through the real executable: random bytes, each of the 100 header bytes
# changed, files of 0, 1 and 2 bytes, and truncations at every page. Each start must run (exit 0)
# and either use the file or set it aside as "<file>.damaged-<time>" with one warning, keeping its
# bytes; a file that is not a sound store is never written over. A first start's store is the
# starting point of each case.
#   run_damaged_settings.sh GAME CONTENT_DIR
set -euo pipefail
game=$1
export WT_CONTENT_DIR=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
run() { "$game" --headless --scene 1 --frames 2 --cache-dir "$work/cache" --pictures-dir "$work/pictures" "$@"; }
(run --data-dir "$work/reference" >/dev/null 2>&1)
reference=$work/reference/settings.sqlite3
size=$(stat -c %s "$reference")
cases=0 setaside=0 used=0
# try NAME: the file at $work/case/settings.sqlite3 has been damaged; start on it and judge.
try() {
  local name=$1 file=$work/case/settings.sqlite3 before code=0
  before=$(sha1sum <"$file")
  (run --data-dir "$work/case" --log "$work/case.log" >/dev/null 2>&1) || code=$?
  [ "$code" -eq 0 ] || { echo "$name: the game ended with exit code $code" >&2; exit 1; }
  local copies
  copies=$(find "$work/case" -maxdepth 1 -name 'settings.sqlite3.damaged-*' ! -name '*-wal' ! -name '*-shm' | wc -l)
  if grep -q "is damaged" "$work/case.log"; then
    [ "$copies" -eq 1 ] || { echo "$name: set aside but $copies copies" >&2; exit 1; }
    [ "$(sha1sum <"$(find "$work/case" -maxdepth 1 -name 'settings.sqlite3.damaged-*' ! -name '*-wal' ! -name '*-shm')")" = "$before" ] ||
      { echo "$name: the damaged copy is not the file as it was" >&2; exit 1; }
    setaside=$((setaside + 1))
  else
    [ "$copies" -eq 0 ] || { echo "$name: a copy without a warning" >&2; exit 1; }
    verdict=$(sqlite3 "$file" "PRAGMA integrity_check" 2>&1)
    [ "$verdict" = ok ] || { echo "$name: used a file that fails its check: $verdict" >&2; exit 1; }
    used=$((used + 1))
  fi
  cases=$((cases + 1))
}
fresh() { rm -rf "$work/case" "$work/case.log"; mkdir -p "$work/case"; cp "$reference" "$work/case/settings.sqlite3"; }
for n in 0 1 2 3 15 16 99 100 512 4096; do
  fresh; head -c "$n" /dev/urandom >"$work/case/settings.sqlite3"; try "random $n bytes"
done
for n in 1 2; do
  fresh; head -c "$n" "$reference" >"$work/case/settings.sqlite3"; try "the first $n bytes"
done
for offset in $(seq 0 99); do
  fresh
  printf "\\x$(printf %02x $(( ( $(od -An -tu1 -j "$offset" -N1 "$reference") + 1 + RANDOM % 254 ) % 256 )))" |
    dd of="$work/case/settings.sqlite3" bs=1 seek="$offset" conv=notrunc status=none
  try "header byte $offset"
done
for cut in $(seq 512 512 $((size - 1))); do
  fresh; truncate -s "$cut" "$work/case/settings.sqlite3"; try "cut at $cut bytes"
done
echo "damaged settings: $cases cases, $setaside set aside (warned, the copy byte for byte the file), $used used" \
  "(sound after the change); no start failed"
