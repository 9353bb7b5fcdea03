#!/usr/bin/env bash
# Measures what heavy records, long lists and long values cost the helper,
# through the stand-in main application on a virtual display of its own
# (Xvfb): for each case, how long a message sent right behind the heavy one
# waits before it is obeyed, when the page or popup comes up, the resident
# memory the case adds and its peak, the helper's CPU share while the page
# is shown, and how long "QuitHelper" takes. Every wait is bounded; a case
# that hits a bound is reported as such and its helper killed. Prints one
# line per run and a table at the end (tools/standin/measureheavy.cpp says
# how each figure is taken). Builds nothing: build the folder first, in
# Release (cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release).
#   tools/measure-heavy.sh [build folder] [options of the tool...] [cases...]
# The build folder defaults to build-release; options such as --runs 3,
# --bound 30 (s), --quit-bound 10 (s) and --sit 5 (s) go to the tool, and
# cases (idle, totp-5000, history-100000, ...) pick what runs (default:
# every case of the table).
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD=$ROOT/build-release
if [ $# -gt 0 ] && [ "${1#-}" = "$1" ] && [ -d "$1" ]; then
    BUILD=$(cd "$1" && pwd)
    shift
fi
tool="$BUILD/tools/standin/ostrel-measure-heavy"
helper="$BUILD/OstrelHelper.app/Contents/MacOS/OstrelHelper"
if [ ! -x "$tool" ] || [ ! -x "$helper" ]; then
    echo "build first: cmake --build $BUILD --target ostrel-measure-heavy" >&2
    exit 2
fi
if ! command -v Xvfb > /dev/null; then
    echo "Xvfb is not installed (tools/install-deps.sh)" >&2
    exit 2
fi
build_type=$(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$BUILD/CMakeCache.txt" 2> /dev/null || true)
[ "$build_type" = Release ] || echo "note: $BUILD is a ${build_type:-unknown} build, not Release" >&2

# A display of its own: Xvfb picks a free number and writes it to the file.
workdir=$(mktemp -d)
xvfb_pid=
cleanup() {
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2> /dev/null || true
        wait "$xvfb_pid" 2> /dev/null || true
    fi
    rm -rf "$workdir"
}
trap cleanup EXIT
trap 'exit 130' INT TERM
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3> "$workdir/display" 2> "$workdir/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
    grep -q . "$workdir/display" 2> /dev/null && break
    sleep 0.1
done
if ! grep -q . "$workdir/display"; then
    echo "Xvfb did not report its display:" >&2
    cat "$workdir/xvfb.log" >&2
    exit 2
fi
display=":$(head -n 1 "$workdir/display")"
# A runtime folder of its own, as a desktop session has one.
mkdir -m 700 "$workdir/runtime"
export XDG_RUNTIME_DIR=$workdir/runtime

echo "helper: $helper"
echo "display: $display; load: $(uptime | sed 's/.*load average/load average/')"
# The tool bounds every wait itself; the outer limit only guards against a
# tool that hangs.
status=0
timeout --kill-after=30 7200 "$tool" --helper "$helper" --display "$display" "$@" || status=$?
echo "load afterwards: $(uptime | sed 's/.*load average/load average/')"
exit $status
