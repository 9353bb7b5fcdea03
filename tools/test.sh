#!/usr/bin/env bash
# Installs, builds and runs every test: the normal build, the same suite in an
# AddressSanitizer + UndefinedBehaviorSanitizer build, and the fuzz targets for
# a bounded time. Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD
JOBS=$(nproc)

if [ "${OSTREL_SKIP_INSTALL:-0}" != 1 ]; then
    bash tools/install-deps.sh
fi

# Every test must check what it is there for: a missing prerequisite (a
# virtual display, the X test extension, readable process memory) fails the
# run instead of skipping, and a skip that still happens fails it too.
export OSTREL_TESTS_REQUIRE_ALL=1
run_suite() {
    # A build that registered no test must not pass as one whose tests
    # all passed.
    (cd "$1" && ctest --output-on-failure --no-tests=error -j "$JOBS")
    if grep -n "^SKIP   : " "$1/Testing/Temporary/LastTest.log"; then
        echo "tests were skipped in $1 (above); every test must run" >&2
        return 1
    fi
}

echo "== normal build (compiler warnings are errors)"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DOSTREL_WERROR=ON
cmake --build build -j "$JOBS"
run_suite build

echo "== AddressSanitizer + UndefinedBehaviorSanitizer build"
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DOSTREL_SANITIZE=ON -DOSTREL_BUILD_BENCHMARKS=OFF
cmake --build build-asan -j "$JOBS"
run_suite build-asan

echo "== fuzz targets"
CC=clang-14 CXX=clang++-14 cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DOSTREL_BUILD_FUZZERS=ON -DOSTREL_BUILD_TESTS=OFF
cmake --build build-fuzz -j "$JOBS"
bash tools/run-fuzzers.sh build-fuzz "${OSTREL_FUZZ_SECONDS:-60}"
echo "== all tests passed"
