#!/usr/bin/env bash
# Counts how the helper ends when the main application sends "QuitHelper"
# and its connection is then cut without a closing handshake, as when its
# process ends: "QuitHelper" alone, behind a list of 3 items and behind one
# of 20,000 items (about 3 MB, read off the GUI thread) in the same frame,
# then the same with a clean close. Each case runs quiet, then beside busy
# processes at twice the number of cores. Every round should end with 0.
# Best with a Release build (cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release);
# another helper binary (an earlier build, say) may be given to compare.
#   tools/measure-cut.sh [build folder] [rounds] [helper]   (default: build 30, the build's helper)
set -uo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD=${1:-$ROOT/build}
ROUNDS=${2:-30}
tool="$BUILD/tools/standin/ostrel-measure-cut"
helper=${3:-$BUILD/OstrelHelper.app/Contents/MacOS/OstrelHelper}
if [ ! -x "$tool" ] || [ ! -x "$helper" ]; then
    echo "build first: cmake --build $BUILD --target ostrel-measure-cut" >&2
    exit 2
fi
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
# The toolkit asks for a runtime folder at every start.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    XDG_RUNTIME_DIR=$(mktemp -d)
    export XDG_RUNTIME_DIR
fi
status=0
cases() {
    for items in 0 3 20000; do
        for end in "" --close; do
            "$tool" --helper "$helper" --items "$items" --rounds "$ROUNDS" $end || status=1
        done
    done
}
echo "== quiet"
cases
pids=()
stop_load() {
    [ ${#pids[@]} -gt 0 ] && kill "${pids[@]}" 2>/dev/null
    wait 2>/dev/null
}
trap stop_load EXIT
for _ in $(seq $((2 * $(nproc)))); do
    (while :; do :; done) &
    pids+=($!)
done
echo "== beside ${#pids[@]} busy processes ($(nproc) cores)"
cases
exit $status
