#!/usr/bin/env bash
# The doll gallery opened over a folder of awkward files, through the real executable: N real
# photos, and N each of foreign bytes, empty files, huge files (a real photo's start and a 2 GB
# hole) and links (to a photo, to /dev/zero, to nothing), all named like photos. The gallery must
# open (exit 0), list the real photos and the linked one, skip the rest with one line each (links
# to what is not a file are not listed at all), and
# stay quick and small: the time and peak memory of the run are printed beside a run that does not
# open the gallery.
#   run_gallery_probe.sh GAME CONTENT_DIR [N]
set -euo pipefail
game=$1
export WT_CONTENT_DIR=$2
n=${3:-200}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf '%s\n' 'wait-seconds 0.5' 'tap Map/UI/EnterButton' 'log-wait "STAGECHANGE1" 10' 'wait-frames 2' \
  'tap Canvas/Wardrobe/TopBar/CameraButton' 'log-wait "Saved image to doll gallery" 30' 'wait-frames 3' 'quit' \
  >"$work/photo.txt"
"$game" --headless --window 1080x1920 --scene 1 --ads unsupported --data-dir "$work/src" --cache-dir "$work/cache0" \
  --pictures-dir "$work/pictures" --script "$work/photo.txt" --frames 5000 >/dev/null 2>&1
photo="$work/src/Wardrobe Town0.png"
data=$work/data
mkdir -p "$data"
p="$data/Wardrobe Town"
i=0
for _ in $(seq 1 "$n"); do
  cp "$photo" "$p$i.png"; i=$((i + 1))
  head -c 5000 /dev/urandom >"$p$i.png"; i=$((i + 1))
  : >"$p$i.png"; i=$((i + 1))
  head -c 4096 "$photo" >"$p$i.png" && truncate -s 2G "$p$i.png"; i=$((i + 1))
done
ln -s "$photo" "$p$i.png"; i=$((i + 1))
ln -s /dev/zero "$p$i.png"; i=$((i + 1))
ln -s "$work/nothing" "$p$i.png"; i=$((i + 1))
printf '%s\n' 'wait-frames 2' 'tap Canvas/MainPanel/Buttons/Gallery' 'wait-frames 60' 'quit' >"$work/open.txt"
printf '%s\n' 'wait-frames 62' 'quit' >"$work/idle.txt"
measure() {
  /usr/bin/time -f "%e s, %M KB peak" "$game" --headless --window 1080x1920 --scene 0 --ads unsupported \
    --data-dir "$data" --cache-dir "$work/cache" --pictures-dir "$work/pictures" --script "$1" --frames 5000 \
    --log "$work/$2.log" >/dev/null 2>"$work/$2.time" || { echo "the $2 run failed" >&2; tail -5 "$work/$2.time" >&2; exit 1; }
  tail -1 "$work/$2.time"
}
idle=$(measure "$work/idle.txt" idle)
open=$(measure "$work/open.txt" open)
listed=$(grep -c "^\[I\] .*Wardrobe Town[0-9]*\.png  [0-9]*x[0-9]*$" "$work/open.log" || true)
skipped=$(grep -c "Doll gallery: skipped" "$work/open.log" || true)
[ "$listed" -eq $((n + 1)) ] || { echo "listed $listed, expected $((n + 1))" >&2; exit 1; }
[ "$skipped" -eq $((3 * n)) ] || { echo "skipped $skipped, expected $((3 * n))" >&2; exit 1; }
echo "gallery probe: $i files ($n photos, $n foreign, $n empty, $n of 2 GB, 3 links): listed $listed, skipped $skipped;" \
  "without the gallery $idle, opening it $open"
