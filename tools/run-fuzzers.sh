#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build for a bounded time on a copy of its
# committed seed corpus; fails on the first crash.
set -euo pipefail
BUILD=${1:?build folder}
SECONDS_EACH=${2:-60}
ROOT=$(cd "$(dirname "$0")/.." && pwd)
shopt -s nullglob
status=0
for target in "$BUILD"/tests/fuzz/fuzz_*; do
    [ -x "$target" ] || continue
    name=$(basename "$target")
    work=$(mktemp -d)
    if [ -d "$ROOT/tests/fuzz/corpus/$name" ]; then
        cp -r "$ROOT/tests/fuzz/corpus/$name/." "$work/"
    fi
    echo "-- $name for ${SECONDS_EACH}s"
    if ! QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0 \
        "$target" -max_total_time="$SECONDS_EACH" -timeout=10 -rss_limit_mb=4096 \
        -artifact_prefix="$work/" "$work" > "$work/log" 2>&1; then
        echo "!! $name failed:"; tail -50 "$work/log"; status=1
    else
        tail -2 "$work/log"
    fi
done
exit $status
