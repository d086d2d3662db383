#!/usr/bin/env bash
# Review sheets of the packed art against the original, for a person to look at after a change
# of the art or of its processing (tools/web/pack/art.mjs). For each picture, two sheets:
#   NAME.png      original | packed | difference x8, over the menu's pink, at full size
#   NAME-hot.png  the 48 x 48 pixels around the largest difference, 8 times enlarged
# Usage: tools/web/review-art.sh ORIGINAL_CONTENT PACKED_CONTENT OUT_DIR [SPRITE_PATH...]
#   e.g. tools/web/review-art.sh build/content build-web/site/content /tmp/review
# Without sprite paths it reviews a sample: doll layers with skin and hair, worn backgrounds,
# screen backgrounds, the map, a find-the-difference picture and UI cards.
# Needs ImageMagick (Debian package imagemagick; CONVERT names its convert if not on PATH).
set -euo pipefail
[ $# -ge 3 ] || { sed -n '2,10p' "$0" >&2; exit 2; }
orig=$1
packed=$2
out=$3
shift 3
convert=${CONVERT:-convert}
if ! command -v "$convert" >/dev/null || ! command -v identify >/dev/null; then
  echo "review-art: ImageMagick is not installed (Debian package imagemagick)" >&2
  exit 1
fi
sample=(girls/girl_1.png girls/girl_4.png stickers/hair/hair_3.png stickers/hair/hair_25.png
  stickers/dress/dress_1.png stickers/bg/bg_1.png stickers/bg/bg_5.png ui/menu_bg.png ui/wardrobe_bg.png
  map/background.png finddiff/pair_2_a.png BTNSSTICKERS/bg/bg_15_on.png BTNSSTICKERS/dress/dress_1_on.png
  ui/panel.png ui/title.png categories/dress_on.png promo/town.wardrobe.salon.png)
[ $# -gt 0 ] && sample=("$@")
bg='#fbe3ee'
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for rel in "${sample[@]}"; do
  a=$orig/sprites/$rel
  b=$packed/sprites/$rel
  if [ ! -f "$a" ] || [ ! -f "$b" ]; then
    echo "review-art: no $rel in both folders" >&2
    exit 1
  fi
  name=$(echo "${rel%.png}" | tr '/' '_')
  "$convert" "$a" -background "$bg" -flatten -alpha off "$work/a.png"
  "$convert" "$b" -background "$bg" -flatten -alpha off "$work/b.png"
  "$convert" "$work/a.png" "$work/b.png" -compose difference -composite "$work/d.png"
  "$convert" "$work/d.png" -evaluate multiply 8 "$work/d8.png"
  "$convert" "$work/a.png" "$work/b.png" "$work/d8.png" -bordercolor black -border 2 +append "$out/$name.png"

  # Where the colours moved most (the largest channel of the difference).
  "$convert" "$work/d.png" -separate -evaluate-sequence max "$work/dmax.png"
  spot=$(identify -define identify:locate=maximum -define identify:limit=1 "$work/dmax.png" | tail -1)
  level=$(echo "$spot" | awk '{print $2}')
  at=$(echo "$spot" | awk '{print $NF}')
  w=$(identify -format %w "$work/a.png")
  h=$(identify -format %h "$work/a.png")
  x=$((${at%,*} - 24))
  y=$((${at#*,} - 24))
  x=$((x < 0 ? 0 : (x + 48 > w ? w - 48 : x)))
  y=$((y < 0 ? 0 : (y + 48 > h ? h - 48 : y)))
  for f in a b d8; do
    "$convert" "$work/$f.png" -crop "48x48+$x+$y" +repage -filter point -resize 800% "$work/$f-hot.png"
  done
  "$convert" "$work/a-hot.png" "$work/b-hot.png" "$work/d8-hot.png" -bordercolor black -border 2 +append \
    "$out/$name-hot.png"
  echo "$rel: largest change $((level * 255 / 65535)) of 255 at $at ($(stat -c %s "$a") -> $(stat -c %s "$b") bytes)"
done
echo "review-art: sheets in $out"
