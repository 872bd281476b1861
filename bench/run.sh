#!/usr/bin/env bash
# Prints the terminal figures, one a line: bytes per frame, then the time from
# start to the first complete menu. Usage: bench/run.sh [BUILD_DIR]
set -euo pipefail
build=${1:-build}
"$build/bench/frame_bytes"
# Started where the program finds its data files.
mkdir -p "$build/data"
program=$(cd "$build" && pwd)/quirnaldo
cd "$build/data" && "$(dirname "$program")/bench/startup_time" "$program" 20
