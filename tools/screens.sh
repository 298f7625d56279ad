#!/bin/sh
# Renders every screen state of tools/screens/states.json in the game's window, on a virtual
# display, into docs/screens/NAME.png (1280x720). Pending states are left out.
#   tools/screens.sh [STATE...]    (default: every state that is not pending)
# The game binary is $CITYDRIVE, else the release build, else the test build. A state with a
# set-up (the world putting the car somewhere), or one that runs longer than about 10 s, is
# reached by the window tests' gallery renderer,
# which the test build holds (build/test/tests/window/test_window), as the screen check reaches it.
# A state with a web time (served by that renderer) is reached in its window all the way: the
# garage's blurred backdrop needs the frames drawn before it.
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
# One line per state: name, scene, seconds to run, script file, data directory, settings file (or
# -), and whether the gallery renderer takes it ("setup", or "live" in its window). A state's save is written into its data
# directory as the preferences store (prefs.db) the game opens.
python3 - "$root/tools/screens/states.json" "$work" "$@" >"$work/plan" <<'PY'
import json, os, sqlite3, sys
doc = json.load(open(sys.argv[1]))
work, wanted = sys.argv[2], set(sys.argv[3:])
for s in doc["states"]:
    if "pending" in s or (wanted and s["name"] not in wanted):
        continue
    steps = [dict(step) for step in s["steps"]] or [{"after": 0}]  # a step that only waits
    total = doc["start"]
    for k, step in enumerate(steps):
        total += step.get("after", 0)
        if k == 0:
            step["after"] = step.get("after", 0) + doc["start"]
    script = "%s/%s.json" % (work, s["name"])
    json.dump({"steps": steps}, open(script, "w"))
    data = "%s/%s.data" % (work, s["name"])
    os.makedirs(data)
    if s.get("save"):
        # The store's layout (platform/prefs/SqliteBackend.cpp): its mark, its version, one table.
        db = sqlite3.connect(data + "/prefs.db")
        db.execute("PRAGMA application_id = %d" % 0x43445046)
        db.execute("PRAGMA user_version = 1")
        db.execute("CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)"
                   " WITHOUT ROWID")
        for key, value in s["save"].items():
            kind = 0 if isinstance(value, int) else 1 if isinstance(value, float) else 2
            db.execute("INSERT INTO prefs VALUES(?, ?, ?)", (key, kind, value))
        db.commit()
        db.close()
    settings = "-"
    if s.get("settings"):
        settings = "%s/%s.settings.json" % (work, s["name"])
        json.dump(s["settings"], open(settings, "w"))
    # Past about 10 s the window's wall clock outruns a slow build's game clock, and the run would
    # end before its last step: such a state goes the gallery renderer's way too.
    long_run = total + doc["settle"] > 10
    # The game's own runs end `settle` seconds after the script (--after-script); the wall-clock
    # cap only stops a run whose frames barely move.
    print(s["name"], s["scene"], round(4 * (total + doc["settle"]) + 20), script, data, settings,
          "live" if "webTime" in s else "setup" if "setup" in s or long_run else "-")
PY
gallery="$root/build/test/tests/window/test_window"
display_started=
render_setup() {  # name [live]: through the gallery renderer on a display of its own
  [ -x "$gallery" ] || { echo "screens.sh: $1 needs the test build's window tests (./test.sh)"; return; }
  if [ -z "$display_started" ]; then
    sh "$root/tests/window/xvfb.sh" start "$work/xvfb" >/dev/null
    display_started=1
  fi
  rm -rf "$work/shots" && mkdir -p "$work/shots"
  live=; [ "${2:-}" != live ] || live=1
  (cd "$root" && CITYDRIVE_XVFB_STATE="$work/xvfb" CITYDRIVE_GALLERY="$1" CITYDRIVE_SHOTS="$work/shots" \
    CITYDRIVE_GALLERY_LIVE="$live" \
    ASAN_OPTIONS="detect_leaks=0${ASAN_OPTIONS:+:$ASAN_OPTIONS}" \
    "$gallery" --gtest_filter='ScreenGalleryTest.*' >"$work/$1.log" 2>&1) || true
  if [ -s "$work/shots/$1.png" ]; then
    python3 "$root/tools/screens/squeeze_png.py" "$work/shots/$1.png"
    mv "$work/shots/$1.png" "$out/$1.png"
    echo "docs/screens/$1.png"
  else
    echo "screens.sh: $1 was not rendered:"
    grep -i 'failure\|expected\|which is' "$work/$1.log" | tail -n 4
  fi
}
trap '[ -z "$display_started" ] || sh "$root/tests/window/xvfb.sh" stop "$work/xvfb"; [ -n "${KEEP:-}" ] || rm -rf "$work"' EXIT
settle=$(python3 -c 'import json, sys; print(json.load(open(sys.argv[1]))["settle"])' "$root/tools/screens/states.json")
while read -r name scene seconds script data settings setup; do
  if [ "$setup" != - ]; then
    render_setup "$name" "$setup"
    continue
  fi
  set --
  [ "$settings" = - ] || set -- --settings "$settings"
  # The screenshot goes into the data directory (the game writes nowhere else), then here. The
  # test build's leak report about the display driver is no failure of the state.
  ASAN_OPTIONS="detect_leaks=0${ASAN_OPTIONS:+:$ASAN_OPTIONS}" \
    xvfb-run -a -s "-screen 0 1280x720x24" "$game" --window --scene "$scene" --data-dir "$data" \
    --seconds "$seconds" --script "$script" --after-script "$settle" --screenshot shot.png "$@" \
    >"$work/$name.log" 2>&1 || true
  if [ -s "$data/shot.png" ] && ! grep -q 'cannot \(click\|press\)' "$work/$name.log"; then
    python3 "$root/tools/screens/squeeze_png.py" "$data/shot.png"
    mv "$data/shot.png" "$out/$name.png"
    echo "docs/screens/$name.png"
  else
    echo "screens.sh: $name was not rendered:"
    grep -v '^    #' "$work/$name.log" | tail -n 4
  fi
done <"$work/plan"
