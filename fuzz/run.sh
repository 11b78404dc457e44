#!/usr/bin/env bash
# Builds every fuzz target with clang and runs each for a number of seconds
# (first argument, or FUZZ_SECONDS, default 60), starting from its seeds in
# fuzz/seeds/<target>/ (and, for waves, those fuzz/wave_seeds.cpp makes). The
# corpus each grows is kept in the build folder for the next run. An input that crashes a target (or holds it longer than
# FUZZ_TIMEOUT seconds, default 5) is written to fuzz/regressions/<target>/, where
# `make test` replays it from then on: mend the fault, then commit the file.
# Only some targets: FUZZ_TARGETS="help wave".
set -uo pipefail
seconds=${1:-${FUZZ_SECONDS:-60}}
timeout=${FUZZ_TIMEOUT:-5}
targets=${FUZZ_TARGETS:-settings wave help}
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-fuzz"

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DZORBLY_FUZZ=ON -DZORBLY_TESTS=OFF >/dev/null || exit 1
for target in $targets; do
  cmake --build "$build" --target "${target}_fuzz" || exit 1
done
# Float, Vorbis and large waves, made with libsndfile, and the large help
# files: the seeds in the tree are only the small files a script can write.
made="$build/fuzz/made-seeds"
mkdir -p "$made/settings" "$made/help" "$made/wave"
if [[ " $targets " == *" wave "* ]]; then
  cmake --build "$build" --target wave_seeds || exit 1
  "$build/fuzz/wave_seeds" "$made/wave" || exit 1
fi
# Help files as large as those that once held the viewer, made afresh.
python3 "$root/fuzz/make-seeds.py" --large "$made" || exit 1

failed=()
summary=()
for target in $targets; do
  corpus="$build/fuzz/corpus/$target"
  found="$root/fuzz/regressions/$target"
  mkdir -p "$corpus" "$found"
  options=()
  [ -f "$root/fuzz/$target.dict" ] && options+=(-dict="$root/fuzz/$target.dict")
  # Qt keeps font and glyph caches that the leak checker takes for leaks.
  leaks=1
  [ "$target" = help ] && options+=(-detect_leaks=0) && leaks=0
  echo "== $target: $seconds s"
  log="$build/fuzz/$target.log"
  (cd "$build/fuzz" && ASAN_OPTIONS=detect_leaks=$leaks LSAN_OPTIONS=suppressions="$root/fuzz/lsan.supp" ./"${target}_fuzz" -max_total_time="$seconds" -timeout="$timeout" \
     -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$found/" "${options[@]}" \
     "$corpus" "$root/fuzz/seeds/$target" "$made/$target") 2>&1 | tee "$log" | grep -E "^(==[0-9]+==ERROR|SUMMARY|artifact_prefix)"
  status=${PIPESTATUS[0]}
  execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -1)
  summary+=("$target: ${execs:-?} execs in $seconds s (${rate:-?}/s), corpus $(ls "$corpus" | wc -l) inputs")
  [ "$status" -ne 0 ] && failed+=("$target")
done

echo
printf '%s\n' "${summary[@]}"
if [ ${#failed[@]} -gt 0 ]; then
  echo "crashed: ${failed[*]} (inputs in fuzz/regressions/)"
  exit 1
fi
