#!/usr/bin/env bash
# The real program on a virtual display with the desktop's accessibility bus,
# read by an AT-SPI client as a screen reader reads it (tests/atspi_client.py):
# the example coil (a right-click on the window's background), its results and
# the analysis window's, each heard by its label and its value.
#   atspi_smoke.sh PATH_TO_COILAB
set -u
program=$1
here=$(cd "$(dirname "$0")" && pwd)

displayfile=$(mktemp)
cleanup() {
  [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null
  rm -f "$displayfile"
}
trap cleanup EXIT
Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp 3>"$displayfile" 2>/dev/null &
xvfb=$!
for _ in $(seq 50); do [ -s "$displayfile" ] && break; sleep 0.1; done
[ -s "$displayfile" ] || { echo "FAIL: Xvfb did not start"; exit 1; }
export DISPLAY=:$(cat "$displayfile")
export PROGRAM=$program HERE=$here

# a session bus of its own, with the accessibility bus on it
dbus-run-session -- bash -c '
  /usr/libexec/at-spi-bus-launcher --launch-immediately &
  launcher=$!
  QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb "$PROGRAM" &
  app=$!
  window=$(timeout 20 xdotool search --sync --onlyvisible --name "Pellaro Coilab" 2>/dev/null | head -n 1)
  if [ -z "$window" ]; then echo "FAIL: no window appeared"; kill $app $launcher; exit 1; fi
  sleep 0.5
  xdotool mousemove --window "$window" 400 20 click 3   # the example coil
  timeout 60 /usr/bin/python3 "$HERE/atspi_client.py"
  status=$?
  kill $app $launcher 2>/dev/null
  exit $status
' 2>&1 | grep -v -E "dbus-daemon|fd limit|XDG_RUNTIME_DIR|SpiRegistry"
exit "${PIPESTATUS[0]}"
