#!/usr/bin/env bash
# Measures what bursts of messages cost the helper, through the stand-in
# main application: for each burst size, the time until the helper has
# handled a burst of ["showItems", "lockApp"] frames sent in one go, its
# resident memory then and at its peak, and the time it takes to obey
# "QuitHelper" afterwards. The cost should grow in proportion to the size.
#   tools/measure-burst.sh [build folder] [sizes...]   (default: 500 2000)
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD=${1:-$ROOT/build}
shift || true
SIZES=("$@")
[ ${#SIZES[@]} -gt 0 ] || SIZES=(500 2000)
tool="$BUILD/tools/standin/ostrel-measure-burst"
helper="$BUILD/OstrelHelper.app/Contents/MacOS/OstrelHelper"
if [ ! -x "$tool" ] || [ ! -x "$helper" ]; then
    echo "build first: cmake --build $BUILD --target ostrel-measure-burst" >&2
    exit 2
fi
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
status=0
for size in "${SIZES[@]}"; do
    "$tool" --helper "$helper" --count "$size" --kind "${BURST_KIND:-items-lock}" || status=1
done
exit $status
