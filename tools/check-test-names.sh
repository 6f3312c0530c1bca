#!/usr/bin/env bash
# check-test-names.sh BUILD_DIR: every value-parameterised case of the GoogleTest programs has a readable
# name. Without a name generator a case is called by its index, and CTest by the bytes of its value.
set -euo pipefail
build=$1
shopt -s nullglob
status=0
programs=0
for t in "$build"/tests/tests_*; do
    [ -f "$t" ] && [ -x "$t" ] || continue
    programs=$((programs + 1))
    listing=$(QT_QPA_PLATFORM=offscreen "$t" --gtest_list_tests)
    # Suites start a line ("Prefix/Suite."), their cases are indented ("  Case/Name  # GetParam() = ...").
    unnamed=$(awk '/^[^ ]/ { suite = $1; next } /GetParam\(\)/ && $1 ~ /\/[0-9]+$/ { print suite $1 }' \
        <<<"$listing")
    if [ -n "$unnamed" ]; then
        echo "$(basename "$t"): cases named by their index:"
        echo "$unnamed"
        status=1
    fi
done
dumped=$(ctest --test-dir "$build" -N | grep -e "byte object" || true)
if [ -n "$dumped" ]; then
    echo "CTest names holding the bytes of a value:"
    echo "$dumped"
    status=1
fi
if [ "$programs" -eq 0 ]; then
    echo "no test programs in $build/tests"
    exit 1
fi
exit $status
