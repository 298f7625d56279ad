#!/usr/bin/env bash
# Times the window benchmarks in one run under a virtual display and prints each median beside the
# machine's load and the software renderer's thread count, the two things window figures move with.
# Build first: cmake --preset bench && cmake --build --preset bench --target bench_window
# usage: tools/bench-window.sh [BENCHMARK_FILTER]   (default: every window benchmark)
set -euo pipefail
cd "$(dirname "$0")/.."
bench=build/bench/bench/bench_window
[ -x "$bench" ] || { echo "bench-window: build $bench first (see the header of this script)"; exit 2; }
filter="${1:-.}"
# Mesa's software renderer draws with one thread per core unless LP_NUM_THREADS says otherwise.
export LP_NUM_THREADS="${LP_NUM_THREADS:-$(nproc)}"
load() { cut -d' ' -f1 /proc/loadavg; }
echo "cores: $(nproc); renderer threads (LP_NUM_THREADS): $LP_NUM_THREADS"
echo "| benchmark | median wall | main thread | load average (1 min) before / after | renderer threads |"
echo "| --- | --- | --- | --- | --- |"
names=$(xvfb-run -a -s "-screen 0 1280x720x24" "$bench" --benchmark_list_tests=true \
          --benchmark_filter="$filter" 2>/dev/null)
for name in $names; do
  before=$(load)
  row=$(xvfb-run -a -s "-screen 0 1280x720x24" "$bench" --benchmark_filter="^$name\$" \
          --benchmark_format=csv 2>/dev/null | grep "^\"$name/.*_median\"\|^\"${name}_median\"" || true)
  after=$(load)
  # csv: name,iterations,real_time,cpu_time,time_unit,...
  IFS=, read -r _ _ real cpu unit _ <<<"$row"
  [ -n "$row" ] || { echo "| $name | did not run (no display?) | | $before / $after | |"; continue; }
  ms() { awk -v t="$1" -v u="$unit" 'BEGIN { f = u == "us" ? 1e-3 : u == "ns" ? 1e-6 : 1; printf "%.2f ms", t * f }'; }
  echo "| ${name%%/*} | $(ms "$real") | $(ms "$cpu") | $before / $after | $LP_NUM_THREADS |"
done
