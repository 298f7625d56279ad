#!/bin/sh
# Starts or stops the virtual display of the window tests.
#   xvfb.sh start STATE_DIR   starts Xvfb on a free display; STATE_DIR/display and STATE_DIR/pid
#   xvfb.sh stop STATE_DIR    stops the Xvfb this script started (by its pid)
# Without Xvfb it says so in one line and the window tests skip themselves.
state="$2"
case "$1" in
  start)
    mkdir -p "$state"
    rm -f "$state/display" "$state/pid" "$state/number"
    if ! command -v Xvfb >/dev/null 2>&1; then
      echo "window tests: Xvfb is not installed; they will be skipped"
      exit 0
    fi
    # -displayfd: Xvfb picks a free display itself and writes its number when it is ready.
    Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp -noreset 3>"$state/number" \
      >"$state/xvfb.log" 2>&1 &
    echo $! >"$state/pid"
    i=0
    while [ $i -lt 100 ]; do
      if [ -s "$state/number" ]; then
        echo ":$(tr -d '\n' <"$state/number")" >"$state/display"
        exit 0
      fi
      kill -0 "$(cat "$state/pid")" 2>/dev/null || break
      sleep 0.1
      i=$((i + 1))
    done
    echo "window tests: Xvfb did not start (see $state/xvfb.log); they will be skipped"
    rm -f "$state/display"
    exit 0
    ;;
  stop)
    if [ -f "$state/pid" ]; then
      kill "$(cat "$state/pid")" 2>/dev/null
      rm -f "$state/pid" "$state/display" "$state/number"
    fi
    exit 0
    ;;
esac
echo "usage: xvfb.sh start|stop STATE_DIR" >&2
exit 2
