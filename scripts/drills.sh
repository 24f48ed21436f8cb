#!/usr/bin/env bash
# Runs the reliability drills in their long form (minutes to hours): the program killed
# while it appends and trims, the data folder failing under it, the tray host restarting,
# and hand-edited settings under the sanitizers. CI runs the short form with the tests.
set -euo pipefail
cd "$(dirname "$0")/.."
export DRILL_LONG=1
bash scripts/build.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo
(cd build && ctest --output-on-failure -L drill "$@")
bash scripts/build.sh build-asan -DCMAKE_BUILD_TYPE=Debug -DZEMTREL_SANITIZE=ON
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/tests/lsan.supp}
(cd build-asan && ctest --output-on-failure -L drill "$@")
