#!/usr/bin/env bash
# run-fuzz.sh BUILD_DIR SECONDS [EXECUTIONS]: replays every fuzz target's committed corpus, then fuzzes it for
# SECONDS; with EXECUTIONS, fuzzes each target instead until at least that many inputs have run, on one
# worker per core, and prints the count.
set -euo pipefail
build=$1
seconds=$2
executions=${3:-}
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

# Fuzzes one target on every core until `executions` inputs have run; prints their count.
fuzz_many() {
    local target work=$2 corpus=$3 name=$4
    target=$(realpath "$1")
    local workers logs per total
    workers=$(nproc)
    per=$(((executions + workers - 1) / workers))
    logs=$(mktemp -d)
    (cd "$logs" && "$target" -jobs="$workers" -workers="$workers" -runs="$per" -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 "$work" "$corpus" >/dev/null 2>&1) || true
    if grep -lqE '==[0-9]+==ERROR|ERROR: libFuzzer|deadly signal' "$logs"/fuzz-*.log; then
        grep -hE -A20 '==[0-9]+==ERROR|ERROR: libFuzzer|deadly signal' "$logs"/fuzz-*.log | head -40
        echo "== $name: FAILED"
        return 1
    fi
    total=$(cat "$logs"/fuzz-*.log | sed -n 's/^stat::number_of_executed_units: *//p' | awk '{s += $1} END {print s + 0}')
    rm -rf "$logs"
    echo "== $name: $total executions on $workers workers"
    [ "$total" -ge "$executions" ]
}

failed=0
for t in "${targets[@]}"; do
    name=$(basename "$t")
    corpus="$root/fuzz/corpus/${name#fuzz_}"
    work="$root/build-fuzz/corpus-work/${name#fuzz_}"
    mkdir -p "$work"
    echo "== $name: replaying $corpus"
    "$t" -runs=0 "$corpus"
    if [ -n "$executions" ]; then
        fuzz_many "$t" "$work" "$corpus" "$name" || failed=$((failed + 1))
    else
        echo "== $name: fuzzing for ${seconds}s"
        "$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 "$work" "$corpus" 2>&1 |
            tail -n 15
    fi
done
echo "fuzz: $((${#targets[@]} - failed)) passed, $failed failed"
[ $failed -eq 0 ]
