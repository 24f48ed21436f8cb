#!/usr/bin/env bash
# Builds the core and widget tests with AddressSanitizer and UndefinedBehaviorSanitizer
# and runs them.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh build-asan -DCMAKE_BUILD_TYPE=Debug -DZEMTREL_SANITIZE=ON
cd build-asan
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/../tests/lsan.supp}
ctest --output-on-failure -L 'unit|gui|drill' "$@"
