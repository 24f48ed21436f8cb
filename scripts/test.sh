#!/usr/bin/env bash
# Builds Zemtrel with its tests and runs them all: core, widgets (offscreen) and
# end-to-end (the real program on a virtual X server).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cd build
ctest --output-on-failure "$@"
