#!/usr/bin/env bash
# Runs every benchmark program of a build folder; results also go to
# BUILD/bench/results as JSON.
set -euo pipefail
# The start-up benchmark paints real windows: give it a display.
if [ -z "${DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
fi
build=${1:-build}
mkdir -p "$build/bench/results"
for program in "$build"/bench/*_bench; do
  name=$(basename "$program")
  echo "== $name"
  "$program" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
    --benchmark_out="$build/bench/results/$name.json" --benchmark_out_format=json
done
