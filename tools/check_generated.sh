#!/usr/bin/env bash
# Regenerates every generated asset from a copy of the tree with the committed tools and fails on
# any difference from the committed assets/, so a hand edit to generated content (or a generator
# change without its regenerated output) is caught. Runs in a scratch copy: the work tree is never
# written, so it is safe beside a running build or test suite.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
tar -C "$root" --exclude=./build --exclude=./.git -cf - . | tar -C "$scratch" -xf -
cd "$scratch"
shopt -s nullglob
generators=(tools/gen_*.py tools/art/gen_*.py)
for gen in "${generators[@]}"; do
  if ! out=$(python3 "$gen" 2>&1); then
    echo "check_generated: $gen failed:"; echo "$out"; exit 1
  fi
done
if ! diff -rq "$root/assets" "$scratch/assets" >"$scratch/diff.txt"; then
  echo "check_generated: the generators do not reproduce the committed assets (regenerate and commit):"
  sed "s|$scratch/||; s|$root/||" "$scratch/diff.txt" | head -n 40
  exit 1
fi
echo "check_generated: ${#generators[@]} generators reproduce assets/ byte for byte"
