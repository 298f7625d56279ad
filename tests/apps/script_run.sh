#!/bin/sh
# Plays an input script headless over the built binary and checks its exit code and, for a run a
# player could not have made, its one line naming the widget and why.
# usage: script_run.sh CITYDRIVE SCRIPT SECONDS EXPECTED_CODE [EXPECTED_LINE_PATTERN]
set -u
game="$1" script="$2" seconds="$3" expected="$4" pattern="${5:-}"
dir=$(mktemp -d "${TMPDIR:-/tmp}/citydrive-script.$$.XXXXXX")
trap 'rm -rf "$dir"' EXIT
env -u DISPLAY -u WAYLAND_DISPLAY "$game" --data-dir "$dir/data" --seconds "$seconds" \
  --script "$script" >"$dir/out" 2>&1
code=$?
fail() {
  echo "FAIL: $*"
  cat "$dir/out"
  exit 1
}
[ "$code" -eq "$expected" ] || fail "exit code $code, expected $expected"
if [ "$expected" -ne 0 ]; then
  lines=$(grep -c 'cannot \(click\|press\)' "$dir/out")
  [ "$lines" -eq 1 ] || fail "$lines lines name a failed press, expected one"
  grep -q -- "$pattern" "$dir/out" || fail "no line matching '$pattern'"
else
  ! grep -q 'cannot \(click\|press\|release\)' "$dir/out" || fail "a press failed"
fi
echo "ok: exit code $code"
