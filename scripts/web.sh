#!/usr/bin/env bash
# The game in a browser: installs what is needed (scripts/setup.sh), builds the content and the
# native game that traces it (build/), fetches and builds the third-party libraries for wasm
# (build-web/third_party), builds the wasm game (cmake --preset web, build-web/) and puts the
# site together in build-web/site/ (index.html beside everything it loads). Then serves it on
# http://localhost:8000/ (PORT to change it), unless --build-only is given.
# WT_NATIVE_BUILD and WT_WEB_BUILD choose other build folders (several builds side by side).
set -euo pipefail
cd "$(dirname "$0")/.."

build_only=0
for arg in "$@"; do
  case "$arg" in
    --build-only) build_only=1 ;;
    *) echo "usage: scripts/web.sh [--build-only]" >&2; exit 2 ;;
  esac
done

bash scripts/setup.sh
jobs=${WT_JOBS:-$(nproc 2>/dev/null || echo 2)}
[ "$jobs" -gt 8 ] && jobs=8
# emscripten's optimiser needs Debian's acorn, which a Node.js of another origin does not look for.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

# The content is made by the native build's art generator; the native game traces which files
# each scene reads.
native=${WT_NATIVE_BUILD:-build}
web=${WT_WEB_BUILD:-build-web}
cmake --preset default -B "$native" >/dev/null
cmake --build "$native" -j "$jobs" --target wardrobe-town content_art content_scenes content_icon

bash scripts/web-third-party.sh "$web/third_party"
cmake --preset web -B "$web" >/dev/null
cmake --build "$web" -j "$jobs"

site=$web/site
rm -rf "$site"
mkdir -p "$site"
cp web/index.html web/app.js web/page.css "$site/"
cp "$web/app/web/wardrobe-town.js" "$web/app/web/wardrobe-town.wasm" "$site/"
# The content (per scene, the art made smaller), its manifest, the icons, the web app manifest,
# the content loader and the service worker for this build.
node tools/web/pack-content.mjs --native-build "$native" --site "$site" --cache "$web/pack-cache"
echo "The site is in $site"

if [ "$build_only" = 1 ]; then
  exit 0
fi
exec node tools/web/serve.mjs "$site" --port "${PORT:-8000}"
