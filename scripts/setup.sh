#!/usr/bin/env bash
# Installs every Debian package the build, the game, the tests and the benchmarks need, the
# browser build's toolchain (Debian's emscripten; its third-party sources come from Debian's
# source packages, for which deb-src entries of the configured archive are added), and the
# browser tests' npm packages (tests/web, from its lock file).
# Safe to run again: apt-get skips what is already installed.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  build-essential cmake ninja-build pkg-config clang-format
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libsqlite3-dev nlohmann-json3-dev libspdlog-dev libglm-dev libcli11-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libcairo2-dev libpng-dev libdeflate-dev libisal-dev zlib1g-dev
  fonts-quicksand
  xvfb xauth xdotool x11-utils x11-apps xdg-utils hyperfine time
  clang libclang-rt-14-dev sqlite3
  emscripten binaryen libstb-dev libfmt-dev pngquant optipng sox dpkg-dev tcl strace chromium
)

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

# Source entries beside the configured binary ones (same archives, suites and keys), so that
# `apt-get source` can fetch the browser build's third-party libraries.
need_update=0
src_list=/etc/apt/sources.list.d/wardrobe-town-sources.sources
if ! grep -rqsE '^(Types:.*deb-src|deb-src )' /etc/apt/sources.list /etc/apt/sources.list.d/; then
  entries=$(
    for f in /etc/apt/sources.list.d/*.sources; do
      [ -f "$f" ] && [ "$f" != "$src_list" ] && sed -n '/^Types:.*\bdeb\b/,/^$/p' "$f" | sed 's/^Types:.*/Types: deb-src/'
      echo
    done
    if [ -f /etc/apt/sources.list ]; then
      grep -E '^deb ' /etc/apt/sources.list | sed -E 's/^deb (\[[^]]*\] )?([^ ]+) ([^ ]+) (.*)/Types: deb-src\nURIs: \2\nSuites: \3\nComponents: \4\n/'
    fi
  )
  if [ -n "$(echo "$entries" | tr -d '[:space:]')" ]; then
    echo "$entries" | "${sudo_cmd[@]}" tee "$src_list" >/dev/null
    need_update=1
  fi
fi

# Node.js and npm (emscripten's tools and the browser tests): Debian's, unless the machine has its own.
if ! command -v npm >/dev/null 2>&1; then
  missing+=(nodejs npm)
fi

if [ "${#missing[@]}" -gt 0 ] || [ "$need_update" = 1 ]; then
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -q
fi
if [ "${#missing[@]}" -gt 0 ]; then
  "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# The browser tests' packages (playwright-core, which drives Debian's chromium).
if [ -f tests/web/package-lock.json ] && [ ! -d tests/web/node_modules ]; then
  (cd tests/web && npm ci --no-audit --no-fund --loglevel=error)
fi
