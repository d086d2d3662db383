#!/usr/bin/env bash
# Installs what is needed, builds, and runs every test (normal build, then the browser build and
# its tests in headless chromium unless WT_SKIP_WEB=1, then a short fuzz run of every fuzz target
# unless WT_SKIP_FUZZ=1, then the AddressSanitizer + UndefinedBehaviorSanitizer build unless
# WT_SKIP_ASAN=1; the sanitizer pass leaves out the end-to-end runs in a real window, which the
# normal pass has run, as they only wait on the X server there).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/build.sh
jobs=${WT_JOBS:-$(nproc 2>/dev/null || echo 2)}
[ "$jobs" -gt 8 ] && jobs=8
ctest --preset default -j "$jobs"

if [ "${WT_SKIP_WEB:-0}" != "1" ]; then
  WT_JOBS=$jobs bash scripts/web.sh --build-only
  WT_NATIVE_BUILD=build node --test tests/web/content/
  bash tests/web/run.sh
fi

if [ "${WT_SKIP_FUZZ:-0}" != "1" ]; then
  WT_JOBS=$jobs bash scripts/fuzz.sh "${WT_FUZZ_SECONDS:-15}"
fi

if [ "${WT_SKIP_ASAN:-0}" != "1" ]; then
  cmake --preset asan
  cmake --build --preset asan -j "$jobs"
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --preset asan -j "$jobs" -LE window
fi
