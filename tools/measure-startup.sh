#!/usr/bin/env bash
# Measures the helper's start-up through the stand-in main application: the
# time from starting the process to its "ready" frame, over several starts.
# Prints each run and the median; exits 1 when the median exceeds the target.
#   tools/measure-startup.sh [build folder] [runs] [target ms]
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD=${1:-$ROOT/build}
RUNS=${2:-21}
TARGET_MS=${3:-150}
tool="$BUILD/tools/standin/ostrel-measure-startup"
helper="$BUILD/OstrelHelper.app/Contents/MacOS/OstrelHelper"
if [ ! -x "$tool" ] || [ ! -x "$helper" ]; then
    echo "build first: cmake --build $BUILD --target ostrel-measure-startup" >&2
    exit 2
fi
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
exec "$tool" --helper "$helper" --runs "$RUNS" --target-ms "$TARGET_MS"
