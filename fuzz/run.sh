#!/usr/bin/env bash
# Builds the settings fuzzer with clang and runs it for a number of seconds
# (first argument, or FUZZ_SECONDS, default 60), starting from the delivered
# first-start settings file. The corpus it grows is kept in the build folder
# for the next run.
set -euo pipefail
seconds=${1:-${FUZZ_SECONDS:-60}}
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-fuzz"

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DZORBLY_FUZZ=ON -DZORBLY_TESTS=OFF >/dev/null
cmake --build "$build" --target settings_fuzz

seeds="$build/fuzz/seeds/settings"
corpus="$build/fuzz/corpus/settings"
mkdir -p "$seeds" "$corpus"
cp "$root/assets/zorbly.ini" "$seeds/zorbly.ini"

cd "$build/fuzz"
./settings_fuzz -max_total_time="$seconds" -print_final_stats=1 \
  -dict="$root/fuzz/settings.dict" "$corpus" "$seeds"
