#!/usr/bin/env bash
# End-to-end, headless, with fresh folders: the camera in the shipped game stores the doll-gallery
# picture and counts "iter" up; a second photo from a new visit gets the next number; the final
# frame's gallery exit opens the menu on the gallery; there the picture is enlarged, shared (the
# share file appears in the cache folder) and deleted, and "iter" stays where it was.
# Usage: run_photo_e2e.sh GAME CONTENT_DIR
set -euo pipefail
game=$1
content=$2
here=$(cd "$(dirname "$0")" && pwd)
source "$here/e2e_lib.sh"
e2e_setup
command -v sqlite3 >/dev/null || fail "sqlite3 is not installed (scripts/setup.sh)"
iter() { sqlite3 "$work/data/settings.sqlite3" "select value from settings where key='iter'"; }
product="Wardrobe Town"
log=$work/photo.log

# Both runs enter the boutique and take a photo, then leave the final frame their own way.
take_photo=$(
  cat <<'SCRIPT'
wait-seconds 0.5
tap Map/UI/EnterButton
log-wait "STAGECHANGE1" 10
wait-frames 2
tap Canvas/Wardrobe/TopBar/CameraButton
log-wait "Saved image to doll gallery" 90
wait-frames 2
SCRIPT
)
{
  echo "$take_photo"
  cat <<'SCRIPT'
tap Canvas/Photo/FinalFrame/Exit/Icon
log-wait "Scene 0 loaded" 90
quit
SCRIPT
} >"$work/first.txt"
WT_CONTENT_DIR=$content "$game" --headless --ads off --window 540x960 --scene 1 --data-dir "$work/data" \
  --cache-dir "$work/cache" --pictures-dir "$work/pictures" --log "$log" --script "$work/first.txt" \
  --frames 3000 2>"$work/first.err" || fail "first run failed"
grep -qxF "[I] texture1080x1920" "$log" || fail "no texture1080x1920 line"
grep -qxF "[I] Saved image to doll gallery" "$log" || fail "no Saved image line"
[ -f "$work/data/${product}0.png" ] || fail "no ${product}0.png"
[ "$(iter)" = 1 ] || fail "iter is $(iter) after one photo, not 1"

{
  echo "$take_photo"
  cat <<'SCRIPT'
tap Canvas/Photo/FinalFrame/Gallery/Icon
log-wait "Scene 0 loaded" 90
wait-seconds 1
tap Canvas/Gallery/List/Content/CellTemplate/Picture
wait-frames 2
tap Canvas/Gallery/ViewerArea/Enhanced/Share
wait-frames 3
tap Canvas/Gallery/ViewerArea/Enhanced/Delete
wait-frames 2
quit
SCRIPT
} >"$work/second.txt"
: >"$log"
WT_CONTENT_DIR=$content "$game" --headless --ads off --window 540x960 --scene 1 --data-dir "$work/data" \
  --cache-dir "$work/cache" --pictures-dir "$work/pictures" --log "$log" --script "$work/second.txt" \
  --frames 3000 2>"$work/second.err" || fail "second run failed"
grep -qF "${product}1.png  1080x1920" "$log" || fail "the gallery did not list ${product}1.png with its size"
[ -f "$work/cache/shared img.png" ] || fail "no shared img.png in the cache folder"
pictures=$(find "$work/data" -maxdepth 1 -name "${product}*.png" | wc -l)
[ "$pictures" -eq 1 ] || fail "$pictures pictures left after deleting one of two"
[ "$(iter)" = 2 ] || fail "iter is $(iter) after the delete, not 2"
echo "photo e2e: ok"
