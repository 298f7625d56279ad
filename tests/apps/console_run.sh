#!/bin/sh
# The game's console as a newcomer meets it, over the built binary with no display:
#   plain   - the first line says it runs headless, why and how to stop it; a drive into an online
#             room (the noisiest road) prints no debug line and no error
#   levels  - --verbose adds the debug lines; --log-level error drops the warnings
# usage: console_run.sh plain|levels CITYDRIVE SCRIPT
set -u
mode="$1" game="$2" script="$3"
dir=$(mktemp -d "${TMPDIR:-/tmp}/citydrive-console.$$.XXXXXX")
trap 'rm -rf "$dir"' EXIT
out="$dir/out"

run() {
  rm -rf "$dir/data"
  env -u DISPLAY -u WAYLAND_DISPLAY "$game" --data-dir "$dir/data" "$@" >"$out" 2>&1
  code=$?
  [ "$code" -eq 0 ] || fail "exit code $code from: $*"
}
fail() {
  echo "FAIL: $*"
  echo "--- output:"
  cat "$out"
  exit 1
}
has() { grep -q -- "$1" "$out" || fail "no line with '$1'"; }
lacks() { ! grep -q -- "$1" "$out" || fail "a line with '$1': $(grep -m1 -- "$1" "$out")"; }

case "$mode" in
plain)
  run --seconds 30 --script "$script"
  head -n 1 "$out" | grep -q '^citydrive: headless for 30 s of game time (1800 frames at 60 fps)' ||
    fail "the first line is not the mode line"
  has 'no display: DISPLAY and WAYLAND_DISPLAY are unset'
  has 'Ctrl+C stops it'
  has '^t=30 scene=Freeroam'
  has '^summary: '
  for noise in '^debug: ' '^error: ' 'StartOnlineEvent' '\*\*\*' 'Analytics ' 'OnSceneLoaded' \
    'CARLIST' 'RPCStartGame' 'Interstitial loaded' 'ALSA lib'; do
    lacks "$noise"
  done
  ;;
levels)
  run --seconds 30 --script "$script" --verbose
  has '^debug: StartOnlineEvent$'
  has '^debug: \*\*\* SetAICar$'
  has '^debug: OnSceneLoaded: Freeroam$'
  echo '{"no.such.key": "x"}' >"$dir/settings.json"  # read with one warning
  run --frames 30 --settings "$dir/settings.json"
  has '^warning: Settings: unknown key'
  run --frames 30 --settings "$dir/settings.json" --log-level error
  lacks '^warning: '
  has '^citydrive: headless for 30 frames'
  ;;
*)
  echo "usage: console_run.sh plain|levels CITYDRIVE SCRIPT"
  exit 2
  ;;
esac
echo "ok: $mode"
