#!/usr/bin/env bash
# Builds the libFuzzer targets with Debian's clang (build-fuzz/, AddressSanitizer +
# UndefinedBehaviorSanitizer + coverage) and runs each for a while on a corpus seeded with the
# shipped content (see fuzz/FuzzTargets.hpp).
#   scripts/fuzz.sh [SECONDS_PER_TARGET] [TARGET...]     (default: 15 s each, every target)
# CI runs it short; long runs by hand, such as `scripts/fuzz.sh 3600 scene`. The corpus grows in
# build-fuzz/corpus/TARGET and is kept between runs. A crash stops the run with a non-zero exit;
# libFuzzer writes the input to build-fuzz/findings/TARGET/crash-*: once mended, copy it into
# fuzz/regressions/TARGET/ so that the tests replay it in every build.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
seconds=${1:-15}
shift || true
targets=("$@")
[ "${#targets[@]}" -gt 0 ] || targets=(scene catalogue finddiff script image)
jobs=${WT_JOBS:-4}
[ "$jobs" -gt 4 ] && jobs=4

# -O1 with line tables: quick to build, fast enough to fuzz, and crash reports name the lines.
opt=${WT_FUZZ_OPT:--O1 -gline-tables-only}
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_C_FLAGS_DEBUG="$opt" -DCMAKE_CXX_FLAGS_DEBUG="$opt" \
  -DWT_FUZZ=ON -DWT_BUILD_TESTS=OFF -DWT_BUILD_BENCH=OFF >/dev/null
cmake --build build-fuzz -j "$jobs" --target "${targets[@]/#/fuzz_}"
# The content (scenes, catalogue, art) is the seed corpus and what the loaders resolve against;
# it comes from the ordinary build, whose art tools are not instrumented.
content=${WT_CONTENT_DIR:-$root/build/content}
if [ ! -f "$content/catalogue.json" ] || [ ! -f "$content/scenes/game.json" ]; then
  cmake --preset default >/dev/null
  cmake --build --preset default -j "$jobs" --target content_art content_scenes content_icon
  content=$root/build/content
fi
export WT_CONTENT_DIR=$content

status=0
for target in "${targets[@]}"; do
  corpus=build-fuzz/corpus/$target
  findings=build-fuzz/findings/$target
  # Seeds: the files of fuzz/seeds and fuzz/regressions, and the shipped content it reads.
  bash fuzz/seeds.sh "$target" "$corpus" "$content"
  mkdir -p "$findings"
  echo "== fuzz_$target: $seconds s, corpus of $(find "$corpus" -type f | wc -l) inputs"
  if ! ASAN_OPTIONS=detect_leaks=1:allocator_may_return_null=1 UBSAN_OPTIONS=print_stacktrace=1 \
    LSAN_OPTIONS=suppressions=$root/fuzz/lsan.supp \
    "build-fuzz/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -max_len=262144 -print_final_stats=1 -artifact_prefix="$findings/" "$corpus" 2>"build-fuzz/fuzz_$target.log"; then
    echo "fuzz_$target FAILED; input and log: $findings/, build-fuzz/fuzz_$target.log" >&2
    tail -40 "build-fuzz/fuzz_$target.log" >&2
    status=1
  fi
  stat() { sed -n "s/^stat::$1: *//p" "build-fuzz/fuzz_$target.log" | tail -1; }
  echo "fuzz_$target: $(stat number_of_executed_units) inputs ($(stat average_exec_per_sec)/s), corpus now" \
    "$(find "$corpus" -type f | wc -l) inputs, peak RSS $(stat peak_rss_mb) MB"
  # A run that reaches nothing its seeds do not is a target that tests nothing.
  bash fuzz/coverage_growth.sh "build-fuzz/fuzz/fuzz_$target" "$target" "build-fuzz/fuzz_$target.log" "$content" ||
    status=1
done
exit $status
