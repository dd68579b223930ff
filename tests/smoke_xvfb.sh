#!/usr/bin/env bash
# Starts the real program on a virtual X display with the normal window system
# plugin, waits for its window, takes a screenshot, closes it with Escape and
# checks that it exited cleanly.
# Then starts it again with a saved report, whose name must be in the title.
#   smoke_xvfb.sh PATH_TO_COILAB OUTPUT_DIR [REPORT]
set -u
program=$1
out=${2:-.}
report=${3:-}
mkdir -p "$out"

fail() { echo "FAIL: $*"; cleanup; exit 1; }
cleanup() {
  [ -n "${app:-}" ] && kill "$app" 2>/dev/null
  [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null
  rm -f "$displayfile"
}

displayfile=$(mktemp)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$displayfile" 2>/dev/null &
xvfb=$!
for _ in $(seq 50); do [ -s "$displayfile" ] && break; sleep 0.1; done
[ -s "$displayfile" ] || fail "Xvfb did not start"
export DISPLAY=:$(cat "$displayfile")

QT_QPA_PLATFORM=xcb "$program" &
app=$!

window=$(timeout 20 xdotool search --sync --onlyvisible --name 'Pellaro Coilab' 2>/dev/null | head -n 1)
[ -n "$window" ] || fail "no window appeared"
sleep 0.5
xwd -root -silent -out "$out/smoke.xwd" || fail "no screenshot"
[ -s "$out/smoke.xwd" ] || fail "empty screenshot"

xdotool windowfocus --sync "$window" 2>/dev/null
xdotool key Escape
for _ in $(seq 100); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$app" 2>/dev/null; then fail "the program did not end on Escape"; fi
wait "$app"; status=$?
app=
[ "$status" -eq 0 ] || fail "exit status $status"

if [ -n "$report" ]; then
  QT_QPA_PLATFORM=xcb "$program" "$report" &
  app=$!
  name=$(basename "$report")
  window=$(timeout 20 xdotool search --sync --onlyvisible --name "Calcolo Bobine in Aria - $name" 2>/dev/null | head -n 1)
  [ -n "$window" ] || fail "the report named at start did not open"
  xdotool windowfocus --sync "$window" 2>/dev/null
  xdotool key Escape
  for _ in $(seq 100); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
  wait "$app"; status=$?
  app=
  [ "$status" -eq 0 ] || fail "exit status $status with a report"
fi
cleanup
echo "PASS: window shown, screenshot taken, closed by Escape with status 0${report:+; a report named at start opened}"
