#!/usr/bin/env bash
# run-fuzz.sh BUILD_DIR SECONDS [EXECUTIONS]: replays every fuzz target's committed corpus, then fuzzes it for
# SECONDS; with EXECUTIONS, fuzzes each target instead until at least that many inputs have run, on one
# worker per core, and prints the count.
set -euo pipefail
# Absolute: the many-workers run starts the target from a folder of its own.
build=$(cd "$1" && pwd)
seconds=$2
executions=${3:-}
root=$(cd "$(dirname "$0")/.." && pwd)
# What a sanitizer or libFuzzer prints when it finds a fault, whatever the exit status.
# The inputs that failed are kept there, not in the folder the run started from.
artifacts="$build/fuzz-artifacts"
mkdir -p "$artifacts"
faults='==[0-9]+==ERROR|ERROR: libFuzzer|deadly signal|runtime error:|Sanitizer: undefined-behavior'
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
    (cd "$logs" && "$target" -artifact_prefix="$artifacts/" -jobs="$workers" -workers="$workers" -runs="$per" -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 "$work" "$corpus" >/dev/null 2>&1) || true
    if grep -lqE "$faults" "$logs"/fuzz-*.log; then
        grep -hE -A20 "$faults" "$logs"/fuzz-*.log | head -40
        echo "== $name: FAILED"
        return 1
    fi
    total=$(cat "$logs"/fuzz-*.log | sed -n 's/^stat::number_of_executed_units: *//p' | awk '{s += $1} END {print s + 0}')
    rm -rf "$logs"
    echo "== $name: $total executions on $workers workers"
    [ "$total" -ge "$executions" ]
}

# Replays one target's corpus, then fuzzes it for `seconds`; its whole output goes to `log`, its exit
# status to `log`.status.
fuzz_for_seconds() {
    local target=$1 work=$2 corpus=$3 name=$4 log=$5 status=0
    {
        echo "== $name: replaying $corpus"
        "$target" -artifact_prefix="$artifacts/" -runs=0 "$corpus" &&
            echo "== $name: fuzzing for ${seconds}s" &&
            "$target" -artifact_prefix="$artifacts/" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 "$work" \
                "$corpus"
    } >"$log" 2>&1 || status=$?
    if [ "$status" -eq 0 ] && grep -qE "$faults" "$log"; then
        status=1
    fi
    echo "$status" >"$log.status"
}

failed=0
if [ -n "$executions" ]; then
    for t in "${targets[@]}"; do
        name=$(basename "$t")
        corpus="$root/fuzz/corpus/${name#fuzz_}"
        work="$build/corpus-work/${name#fuzz_}"
        mkdir -p "$work"
        echo "== $name: replaying $corpus"
        if ! "$t" -artifact_prefix="$artifacts/" -runs=0 "$corpus" >"$work.replay.log" 2>&1 || grep -qE "$faults" "$work.replay.log"; then
            tail -n 60 "$work.replay.log"
            echo "== $name: FAILED"
            failed=$((failed + 1))
            continue
        fi
        fuzz_many "$t" "$work" "$corpus" "$name" || failed=$((failed + 1))
    done
else
    # The bounded runs are independent: as many at a time as there are cores.
    slots=${FUZZ_JOBS:-$(nproc)}
    logs=$(mktemp -d)
    for t in "${targets[@]}"; do
        while [ "$(jobs -rp | wc -l)" -ge "$slots" ]; do
            wait -n || true
        done
        name=$(basename "$t")
        work="$build/corpus-work/${name#fuzz_}"
        mkdir -p "$work"
        fuzz_for_seconds "$t" "$work" "$root/fuzz/corpus/${name#fuzz_}" "$name" "$logs/$name.log" &
    done
    wait
    for t in "${targets[@]}"; do
        name=$(basename "$t")
        if [ "$(cat "$logs/$name.log.status" 2>/dev/null || echo 1)" -eq 0 ]; then
            grep -E '^== |^Done|^stat::number_of_executed_units' "$logs/$name.log"
        else
            tail -n 60 "$logs/$name.log"
            echo "== $name: FAILED"
            failed=$((failed + 1))
        fi
    done
    rm -rf "$logs"
fi
echo "fuzz: $((${#targets[@]} - failed)) passed, $failed failed"
[ $failed -eq 0 ]
