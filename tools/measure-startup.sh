#!/usr/bin/env bash
# Measures the helper's start-up through the stand-in main application, side
# by side with the floor program (a Qt Widgets + WebSockets program with one
# hidden window and one label that connects and sends one frame): for each,
# the time from starting the process to its first frame ("ready" for the
# helper) and its resident memory at that moment, over several starts in
# turns. Prints each run, the medians, the ratio of the times and the
# difference of the memories; exits 1 when a target is missed.
#   tools/measure-startup.sh [build folder] [runs] [target ms] [target ratio] [target MB above the floor]
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD=${1:-$ROOT/build}
RUNS=${2:-21}
TARGET_MS=${3:-150}
TARGET_RATIO=${4:-1.5}
TARGET_EXTRA_MB=${5:-6}
tool="$BUILD/tools/standin/ostrel-measure-startup"
floor="$BUILD/tools/standin/ostrel-startup-floor"
helper="$BUILD/OstrelHelper.app/Contents/MacOS/OstrelHelper"
if [ ! -x "$tool" ] || [ ! -x "$floor" ] || [ ! -x "$helper" ]; then
    echo "build first: cmake --build $BUILD --target ostrel-measure-startup" >&2
    exit 2
fi
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
exec "$tool" --helper "$helper" --floor "$floor" --runs "$RUNS" --target-ms "$TARGET_MS" \
    --target-ratio "$TARGET_RATIO" --target-extra-mb "$TARGET_EXTRA_MB"
