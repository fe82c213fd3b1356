#!/usr/bin/env bash
# Builds the fuzz harnesses of tests/fuzz/ with clang, libFuzzer and the sanitizers (checks kept on), and runs
# each for a fixed time on a copy of its seed corpus. Fails on any crash. Usage: tools/fuzz.sh [SECONDS_EACH]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-15}"
# libFuzzer reads a total time of 0 as no limit at all.
if ! [[ "$seconds" =~ ^[0-9]+$ ]] || (( 10#$seconds == 0 )); then
  echo "fuzz: SECONDS_EACH must be a whole number above 0, not '$seconds'" >&2
  exit 2
fi
build=build-fuzz
harnesses=(ini store script run)

if ! command -v clang++ >/dev/null; then
  echo "fuzz: clang++ is missing (tools/install_deps.sh installs it)" >&2
  exit 1
fi
cmake -S . -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g" -DFROGMINE_FUZZ=ON -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" -j"${JOBS:-$(nproc)}" --target "${harnesses[@]/#/fuzz_}" >/dev/null

for harness in "${harnesses[@]}"; do
  corpus="$build/corpus/$harness"
  mkdir -p "$corpus"
  cp -n tests/fuzz/corpus/"$harness"/* "$corpus"/
  echo "fuzz: $harness for ${seconds}s"
  "$build/fuzz_$harness" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=70000 \
    -print_final_stats=0 -artifact_prefix="$build/crash-$harness-" "$corpus" 2>"$build/fuzz-$harness.log" || {
    tail -n 40 "$build/fuzz-$harness.log" >&2
    echo "fuzz: $harness crashed; the input is in $build/crash-$harness-*" >&2
    exit 1
  }
done
echo "fuzz: no crash"
