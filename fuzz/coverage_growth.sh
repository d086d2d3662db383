#!/usr/bin/env bash
# Fails when a fuzz run reached no code beyond what its seeds alone reach: a target whose reader
# is not the one the game uses (or whose input never gets past the first check) tests nothing.
# Compares libFuzzer's feature count ("ft:") of the seeds alone with the run's last one.
#   fuzz/coverage_growth.sh FUZZ_BINARY TARGET RUN_LOG CONTENT_DIR
set -euo pipefail
binary=$1 target=$2 log=$3 content=$4
seeds=$(mktemp -d)
trap 'rm -rf "$seeds"' EXIT
bash "$(dirname "$0")/seeds.sh" "$target" "$seeds" "$content"
features() { sed -n 's/.*\(INITED\|DONE\|NEW\|REDUCE\|pulse\).* ft: \([0-9]*\).*/\2/p' | tail -1; }
from_seeds=$("$binary" -runs=0 "$seeds" 2>&1 | features)
reached=$(features <"$log")
if [ -z "$from_seeds" ] || [ -z "$reached" ]; then
  echo "fuzz_$target: no coverage figures (seeds: '${from_seeds}', run: '${reached}')" >&2
  exit 1
fi
if [ "$reached" -le "$from_seeds" ]; then
  echo "fuzz_$target: coverage did not grow past its seeds ($reached features, the seeds alone $from_seeds)" >&2
  exit 1
fi
echo "fuzz_$target: coverage grew past its seeds: $from_seeds -> $reached features"
