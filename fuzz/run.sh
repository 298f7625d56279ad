#!/usr/bin/env bash
# Fuzzes the room decoders, server and client for a bounded time each (default 60 s).
#   fuzz/run.sh [SECONDS]     fuzz every target, starting from the committed corpus
#   fuzz/run.sh --seeds       rewrite the committed seed corpus
# With clang's libFuzzer the targets fuzz; without it they only replay the corpus. New inputs go to
# build/fuzz/corpus, so the committed seeds stay small; crashes land in build/fuzz/crashes.
set -euo pipefail
cd "$(dirname "$0")/.."

build=build/fuzz
if command -v clang++ >/dev/null; then
  compilers=(-DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++)
  flags="-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer -g -O1"
  links="-fsanitize=address,undefined"
else
  compilers=()
  flags="-fsanitize=address,undefined -fno-omit-frame-pointer -g -O1"
  links="-fsanitize=address,undefined"
fi
if [ ! -f "$build/build.ninja" ]; then
  cmake -S . -B "$build" -G Ninja "${compilers[@]}" -DCMAKE_BUILD_TYPE=Debug \
    -DCITYDRIVE_TESTS=OFF -DCITYDRIVE_FUZZ=ON \
    -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="$links" >/dev/null
fi
targets=(decode_client decode_server server_session client_session)
cmake --build "$build" -j 4 --target fuzz_seeds "${targets[@]/#/fuzz_}"

if [ "${1:-}" = "--seeds" ]; then
  rm -rf fuzz/corpus
  "$build/fuzz/fuzz_seeds" fuzz/corpus
  exit 0
fi

seconds="${1:-60}"
libfuzzer=$(grep -c "CITYDRIVE_HAVE_LIBFUZZER:INTERNAL=1" "$build/CMakeCache.txt" || true)
mkdir -p "$build/crashes"
for t in "${targets[@]}"; do
  if [ "$libfuzzer" = "1" ]; then
    mkdir -p "$build/corpus/$t"
    echo "fuzz: $t for ${seconds}s"
    "$build/fuzz/fuzz_$t" -max_total_time="$seconds" -max_len=8192 -print_final_stats=1 \
      -artifact_prefix="$build/crashes/$t-" "$build/corpus/$t" "fuzz/corpus/$t"
  else
    echo "fuzz: no libFuzzer, replaying the corpus of $t"
    "$build/fuzz/fuzz_$t" "fuzz/corpus/$t"
  fi
done
