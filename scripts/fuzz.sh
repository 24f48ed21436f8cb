#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, ASan, UBSan) and runs each for a while.
#   FUZZ_SECONDS  time per target (default 20)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
bash scripts/build.sh build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-14 \
  -DZEMTREL_CORE_ONLY=ON -DZEMTREL_FUZZ=ON
seconds=${FUZZ_SECONDS:-20}
for target in build-fuzz/fuzz/fuzz_*; do
  [ -x "$target" ] || continue
  name=$(basename "$target")
  corpus=$(mktemp -d)
  if [ -d "fuzz/corpus/$name" ]; then cp -r "fuzz/corpus/$name/." "$corpus/"; fi
  echo "fuzz: $name for ${seconds}s"
  log="$root/build-fuzz/$name.log"
  status=0
  ASAN_OPTIONS=detect_leaks=1 "$target" -max_total_time="$seconds" -print_final_stats=1 \
    -artifact_prefix="$root/build-fuzz/$name-" "$corpus" >"$log" 2>&1 || status=$?
  rm -rf "$corpus"
  if [ "$status" -ne 0 ]; then
    tail -n 40 "$log"
    echo "fuzz: $name found a failure (exit $status); the input is in build-fuzz/"
    exit 1
  fi
  grep -E '^Done|stat::number_of_executed_units' "$log" | tail -n 1
done
