#!/usr/bin/env bash
# Builds the fuzz targets with clang++ in build-fuzz/ and runs each for
# SECONDS (default 60) on a copy of its seed corpus in fuzz/corpus/<target>/,
# so the corpus kept with the sources never changes. A crash, a leak, a
# failed property or an input that runs longer than 5 seconds fails the run;
# the input that did it is kept and its path printed.
#
# Usage: bash fuzz/run.sh [SECONDS]
# Environment: FUZZ_CXX (default clang++), FUZZ_BUILD (default build-fuzz),
# FUZZ_TARGETS (default all four), JOBS (build jobs, default nproc).
set -uo pipefail

seconds=${1:-60}
cd "$(dirname "${BASH_SOURCE[0]}")/.." || exit 1
cxx=${FUZZ_CXX:-clang++}
build=${FUZZ_BUILD:-build-fuzz}
jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}
targets=(${FUZZ_TARGETS:-key_decoder_fuzzer text_screen_fuzzer record_file_fuzzer screen_image_fuzzer})

# The largest input each target is given: enough for a whole picture file,
# a few records, a long run of screen operations or of keyboard bytes.
max_len() {
  case $1 in
    key_decoder_fuzzer) echo 256 ;;
    text_screen_fuzzer) echo 2048 ;;
    record_file_fuzzer) echo 4096 ;;
    screen_image_fuzzer) echo 16400 ;;
    *) echo 4096 ;;
  esac
}

skip() {
  echo "fuzz: skipped: $1"
  exit 0
}

if [[ ! "$seconds" =~ ^[0-9]+$ ]] || [ "$seconds" -lt 1 ]; then
  echo "usage: bash fuzz/run.sh [SECONDS]" >&2
  exit 2
fi
command -v "$cxx" >/dev/null 2>&1 ||
  skip "$cxx is missing (tools/install-deps.sh installs clang and libclang-rt-14-dev)"
probe_dir=$(mktemp -d)
trap 'rm -rf "$probe_dir"' EXIT
printf '%s\n' '#include <cstddef>' '#include <cstdint>' 'extern "C" int LLVMFuzzerTestOneInput(const uint8_t*, size_t) { return 0; }' \
  >"$probe_dir/probe.cc"
"$cxx" -fsanitize=fuzzer,address,undefined "$probe_dir/probe.cc" -o "$probe_dir/probe" \
  >/dev/null 2>&1 ||
  skip "$cxx cannot link -fsanitize=fuzzer (libclang-rt-14-dev is missing)"

echo "fuzz: building the targets in $build/"
if ! cmake -S . -B "$build" -G Ninja -DCMAKE_CXX_COMPILER="$cxx" \
      -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUIRNALDO_FUZZ=ON -DQUIRNALDO_WERROR=ON \
      -DQUIRNALDO_TESTS=OFF -DQUIRNALDO_BENCH=OFF >"$probe_dir/configure.log" 2>&1; then
  cat "$probe_dir/configure.log"
  echo "fuzz: configuring $build/ failed"
  exit 1
fi
cmake --build "$build" --target "${targets[@]}" -j "$jobs" >"$probe_dir/build.log" 2>&1 || {
  tail -n 60 "$probe_dir/build.log"
  echo "fuzz: building the targets failed"
  exit 1
}

# Absolute paths, so the printed reproducer paths work from any folder.
build=$(cd "$build" && pwd)
failed=0
passed_count=0
failed_count=0
for target in "${targets[@]}"; do
  binary=$build/fuzz/$target
  seeds=$PWD/fuzz/corpus/$target
  run=$build/fuzz-runs/$target
  rm -rf "$run"
  mkdir -p "$run/corpus" "$run/artifacts"
  [ -d "$seeds" ] && cp -R "$seeds/." "$run/corpus/"
  "$binary" -max_total_time="$seconds" -timeout=5 -max_len="$(max_len "$target")" \
    -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$run/artifacts/" \
    "$run/corpus" >"$run/log" 2>&1
  status=$?
  executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$run/log" | tail -n 1)
  corpus=$(find "$run/corpus" -type f | wc -l)
  if [ "$status" -eq 0 ]; then
    printf 'fuzz: %-20s ok      %10s executions in %ss, corpus %s inputs\n' \
      "$target" "${executions:-?}" "$seconds" "$corpus"
    passed_count=$((passed_count + 1))
    continue
  fi
  failed=1
  failed_count=$((failed_count + 1))
  printf 'fuzz: %-20s FAILED  %10s executions (exit status %s)\n' \
    "$target" "${executions:-?}" "$status"
  # The failure, and the frames of the stack that are the project's own.
  grep -E 'property failed|ERROR:|SUMMARY:|^ *#[0-9]+ .* in (quirnaldo::|LLVMFuzzerTestOneInput)' \
    "$run/log" | head -n 24 | sed -E 's/^ +/    /; s/^([^ ])/    \1/'
  reproducer=$(sed -n 's/.*Test unit written to \(.*\)$/\1/p' "$run/log" | tail -n 1)
  echo "    log: $run/log"
  if [ -n "$reproducer" ]; then
    echo "    reproducer: $reproducer"
    echo "    replay: $binary $reproducer"
  fi
done
echo "fuzz: $passed_count passed, $failed_count failed"
exit "$failed"
