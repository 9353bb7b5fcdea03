#!/usr/bin/env bash
# Installs what is needed, builds, and runs the helper against the stand-in
# main application. On a desktop the helper's windows appear on it; with no
# display the demo runs under Xvfb and writes a screenshot of each step.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "${OSTREL_SKIP_INSTALL:-0}" != 1 ]; then
    bash tools/install-deps.sh
fi
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$(nproc)" --target OstrelHelper ostrel-standin ostrel_bundle_data
DEMO=build/tools/standin/ostrel-standin
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    exec "$DEMO" "$@"
fi
SHOTS=${OSTREL_SCREENSHOTS:-$PWD/screenshots}
mkdir -p "$SHOTS"
echo "No display: running under Xvfb; screenshots go to $SHOTS"
exec xvfb-run -a -s "-screen 0 1280x800x24" "$DEMO" --screenshots "$SHOTS" "$@"
