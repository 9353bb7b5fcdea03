#!/usr/bin/env bash
# Builds and runs every benchmark (medians of repeated runs) and the start-up
# measurement. Figures depend on the machine and its load: run it on a quiet
# machine. Usage: tools/run-benchmarks.sh [build folder]
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${1:-build-bench}
cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=Release -DOSTREL_BUILD_BENCHMARKS=ON
cmake --build "$BUILD" -j "$(nproc)"
shopt -s nullglob
for bench in "$BUILD"/tests/benchmarks/bench_*; do
    [ -x "$bench" ] || continue
    echo "== $(basename "$bench")"
    QT_QPA_PLATFORM=offscreen "$bench" --benchmark_repetitions=9 \
        --benchmark_report_aggregates_only=true --benchmark_display_aggregates_only=true \
        | grep -E "_median|^-|Benchmark" || true
done
echo "== start to \"ready\""
bash tools/measure-startup.sh "$BUILD"
