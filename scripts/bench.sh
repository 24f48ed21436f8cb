#!/usr/bin/env bash
# Builds the benchmarks in Release and runs every one of them.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh build-bench -DCMAKE_BUILD_TYPE=Release -DZEMTREL_BENCH=ON -DZEMTREL_CORE_ONLY=ON
for program in build-bench/bench/bench_*; do
  [ -x "$program" ] || continue
  echo "== $(basename "$program")"
  "$program" "$@"
done
