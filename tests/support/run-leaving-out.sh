#!/bin/sh
# Runs a Qt Test program with all of its test functions but those named
# after it:  run-leaving-out.sh PROGRAM FUNCTION...
# A build in which some functions cannot run (their reasons stand beside the
# names in CMake) leaves them out instead of letting them pass as skips.
set -eu
program=$1
shift
listed=$("$program" -functions | sed -n 's/()$//p')
run=""
for function in $listed; do
    keep=1
    for left in "$@"; do
        [ "$function" = "$left" ] && keep=0
    done
    [ $keep = 1 ] && run="$run $function"
done
for left in "$@"; do
    echo "$listed" | grep -qx "$left" || { echo "run-leaving-out.sh: $program has no test function $left" >&2; exit 2; }
done
[ -n "$run" ] || { echo "run-leaving-out.sh: nothing left to run" >&2; exit 2; }
echo "left out in this build: $*"
# shellcheck disable=SC2086
exec "$program" $run
