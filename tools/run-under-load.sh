#!/usr/bin/env bash
# Runs the timing-sensitive suites (CTest labels "e2e" and "widget") several
# rounds in each build given, with busy processes at twice the number of
# cores beside them, and reports every round's failures. A check to run by
# hand on a built tree, not a CI step:
#   tools/run-under-load.sh [rounds] [build folders...]   (default: 5 build build-asan)
set -uo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
ROUNDS=${1:-5}
shift || true
BUILDS=("$@")
[ ${#BUILDS[@]} -gt 0 ] || BUILDS=("$ROOT/build" "$ROOT/build-asan")
CORES=$(nproc)
BUSY=$((2 * CORES))
export OSTREL_TESTS_REQUIRE_ALL=1

pids=()
stop_load() {
    [ ${#pids[@]} -gt 0 ] && kill "${pids[@]}" 2>/dev/null
    wait 2>/dev/null
}
trap stop_load EXIT
for _ in $(seq "$BUSY"); do
    (while :; do :; done) &
    pids+=($!)
done
echo "$BUSY busy processes beside the tests ($CORES cores)"

failures=0
for build in "${BUILDS[@]}"; do
    if [ ! -f "$build/CTestTestfile.cmake" ]; then
        echo "no built tree in $build" >&2
        exit 2
    fi
    for round in $(seq "$ROUNDS"); do
        log=$(mktemp)
        start=$(date +%s)
        (cd "$build" && ctest -L "e2e|widget" -j "$CORES" --output-on-failure) > "$log" 2>&1
        status=$?
        echo "$(basename "$build") round $round: $(grep -E 'tests passed|tests failed' "$log" | tail -n 1)" \
             "($(($(date +%s) - start)) s, load $(cut -d' ' -f1 /proc/loadavg))"
        if [ $status -ne 0 ]; then
            failures=$((failures + 1))
            grep -E '^FAIL!|Loc: |\*\*\*Failed|Timeout' "$log" | head -n 40
        fi
        rm -f "$log"
    done
done
echo "rounds with failures: $failures"
[ $failures -eq 0 ]
