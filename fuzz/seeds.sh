#!/usr/bin/env bash
# Copies the seed inputs of one fuzz target into a folder (files already there are kept):
# fuzz/seeds/TARGET, fuzz/regressions/TARGET and the shipped content that target reads.
#   fuzz/seeds.sh TARGET FOLDER CONTENT_DIR
set -euo pipefail
target=$1 dir=$2 content=$3
root=$(cd "$(dirname "$0")/.." && pwd)
mkdir -p "$dir"
cp -n "$root"/fuzz/seeds/"$target"/* "$root"/fuzz/regressions/"$target"/* "$dir"/ 2>/dev/null || true
case $target in
  scene) cp -n "$content"/scenes/*.json "$dir"/ ;;
  catalogue) cp -n "$content"/catalogue.json "$dir"/ ;;
  finddiff) cp -n "$content"/finddiff.json "$dir"/ ;;
  image) find "$content"/sprites -name '*.png' -size -8k | head -40 | xargs -r cp -n -t "$dir"/ ;;
esac
