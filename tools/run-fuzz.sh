#!/usr/bin/env bash
# run-fuzz.sh BUILD_DIR SECONDS: replays every fuzz target's committed corpus, then fuzzes it for SECONDS.
set -euo pipefail
build=$1
seconds=$2
root=$(cd "$(dirname "$0")/.." && pwd)
shopt -s nullglob
targets=()
for f in "$build"/fuzz/fuzz_*; do
    [ -f "$f" ] && [ -x "$f" ] && targets+=("$f")
done
if [ ${#targets[@]} -eq 0 ]; then
    echo "no fuzz targets built"
    exit 1
fi
for t in "${targets[@]}"; do
    name=$(basename "$t")
    corpus="$root/fuzz/corpus/${name#fuzz_}"
    work="$root/build-fuzz/corpus-work/${name#fuzz_}"
    mkdir -p "$work"
    echo "== $name: replaying $corpus"
    "$t" -runs=0 "$corpus"
    echo "== $name: fuzzing for ${seconds}s"
    "$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 "$work" "$corpus" 2>&1 | tail -n 15
done
echo "fuzz: ${#targets[@]} passed, 0 failed"
