#!/usr/bin/env bash
# Runs the built test suite in shuffled orders: ctest in a random schedule, then every test
# program whole with --gtest_shuffle, so a test that leans on another's leftovers shows up.
#   tools/shuffled-suite.sh [rounds]     (default 3; the seeds are printed to repeat a failure)
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-3}
ctest --preset test -j 8 --schedule-random --output-on-failure
status=0
for ((round = 1; round <= rounds; ++round)); do
  seed=$((RANDOM + 1))
  for program in build/test/tests/test_*; do
    [[ -x $program && ! $program == *.cmake ]] || continue
    if ! CITYDRIVE_ASSETS="$PWD/assets" "$program" --gtest_shuffle --gtest_random_seed=$seed \
      --gtest_brief=1 >/tmp/shuffled-suite.log 2>&1; then
      echo "FAILED: $program --gtest_shuffle --gtest_random_seed=$seed"
      grep -E "Failure|FAILED" /tmp/shuffled-suite.log | head -20
      status=1
    fi
  done
done
exit $status
