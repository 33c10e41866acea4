#!/usr/bin/env bash
# A long fuzz run of the request answering that keeps what it finds: runs the libFuzzer
# target for the given number of executions, starting from the committed corpus and the
# hand-written seeds, then merges everything into a minimised corpus that replaces
# shell/fuzz/corpus/ (commit it). The short run in scripts/test-shell.sh starts from it.
#   bash shell/fuzz/campaign.sh [executions]     (default 10000000; after scripts/build.sh)
set -euo pipefail
cd "$(dirname "$0")/../.."
runs=${1:-10000000}
[[ "$runs" =~ ^[0-9]+$ ]] || { echo "usage: campaign.sh [executions]" >&2; exit 2; }

cmake -S shell -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DROOKVALE_FUZZ=ON >/dev/null
cmake --build build-fuzz --target asset-request-fuzz -j"$(nproc)" >/dev/null
fuzzer=build-fuzz/asset-request-fuzz
corpus=shell/fuzz/corpus
mkdir -p "$corpus"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir "$scratch/found" "$scratch/merged"
before=$(find "$corpus" -type f | wc -l)

# New inputs go to the first folder; the committed ones are only read.
"$fuzzer" -runs="$runs" -print_final_stats=1 -dict=shell/fuzz/asset_request.dict \
  "$scratch/found" "$corpus" shell/fuzz/seeds 2>"$scratch/run.log" ||
  { tail -50 "$scratch/run.log"; echo "campaign: the fuzzer failed (log above)" >&2; exit 1; }
grep -E '^stat::(number_of_executed_units|average_exec_per_sec|peak_rss_mb)' "$scratch/run.log"

# The smallest set of inputs that covers everything the run and the old corpus reached.
"$fuzzer" -merge=1 "$scratch/merged" "$corpus" "$scratch/found" shell/fuzz/seeds 2>"$scratch/merge.log" ||
  { tail -20 "$scratch/merge.log"; exit 1; }
rm -f "$corpus"/*
cp "$scratch"/merged/* "$corpus"/
after=$(find "$corpus" -type f | wc -l)
echo "campaign: corpus $before -> $after inputs, $(du -sb "$corpus" | cut -f1) bytes"
