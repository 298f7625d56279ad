#!/bin/sh
# Renders every screen state of tools/screens/states.json in the game's window, on a virtual
# display, into docs/screens/NAME.png (1280x720). Pending states are left out.
#   tools/screens.sh [STATE...]    (default: every state that is not pending)
# The game binary is $CITYDRIVE, else the release build, else the test build.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
game=${CITYDRIVE:-}
for candidate in "$root/build/release/apps/citydrive" "$root/build/test/apps/citydrive"; do
  [ -n "$game" ] || { [ -x "$candidate" ] && game=$candidate; } || true
done
[ -n "$game" ] || { echo "screens.sh: build the game first (./run.sh or ./test.sh)"; exit 2; }
command -v xvfb-run >/dev/null || { echo "screens.sh: xvfb-run is not installed"; exit 2; }
out="$root/docs/screens"
work=$(mktemp -d "${TMPDIR:-/tmp}/citydrive-screens.$$.XXXXXX")
trap '[ -n "${KEEP:-}" ] || rm -rf "$work"' EXIT
mkdir -p "$out"
# One line per state: name, scene, seconds to run, script file.
python3 - "$root/tools/screens/states.json" "$work" "$@" >"$work/plan" <<'PY'
import json, sys
doc = json.load(open(sys.argv[1]))
work, wanted = sys.argv[2], set(sys.argv[3:])
for s in doc["states"]:
    if "pending" in s or (wanted and s["name"] not in wanted):
        continue
    steps = [dict(step) for step in s["steps"]]
    total = doc["start"]
    for k, step in enumerate(steps):
        total += step.get("after", 0)
        if k == 0:
            step["after"] = step.get("after", 0) + doc["start"]
    script = "%s/%s.json" % (work, s["name"])
    json.dump({"steps": steps}, open(script, "w"))
    print(s["name"], s["scene"], round(total + doc["settle"] + 1.5, 1), script)
PY
while read -r name scene seconds script; do
  rm -rf "$work/data"
  # The screenshot goes into the data directory (the game writes nowhere else), then here. The
  # test build's leak report about the display driver is no failure of the state.
  ASAN_OPTIONS="detect_leaks=0${ASAN_OPTIONS:+:$ASAN_OPTIONS}" \
    xvfb-run -a -s "-screen 0 1280x720x24" "$game" --window --scene "$scene" --data-dir "$work/data" \
    --seconds "$seconds" --script "$script" --screenshot shot.png >"$work/$name.log" 2>&1 || true
  if [ -s "$work/data/shot.png" ] && ! grep -q 'cannot \(click\|press\)' "$work/$name.log"; then
    python3 "$root/tools/screens/squeeze_png.py" "$work/data/shot.png"
    mv "$work/data/shot.png" "$out/$name.png"
    echo "docs/screens/$name.png"
  else
    echo "screens.sh: $name was not rendered:"
    grep -v '^    #' "$work/$name.log" | tail -n 4
  fi
done <"$work/plan"
