#!/usr/bin/env bash
# The Windows zip's smoke test, under wine on a virtual X display:
#   - the window opens;
#   - typed in, the example coil gives 143.680 µH and both tuning ends;
#   - the report saves, reopens from the command line, and a second save
#     replaces it in place;
#   - the graph and the analysis window open;
#   - Escape ends the program with status 0.
# The keys go to the window as a user's would (xdotool); the figures are read
# back from the saved report. Screenshots of each step go to OUTPUT_DIR.
#   smoke_test.sh coilab-VERSION-win64.zip OUTPUT_DIR
#
# Wine has no Arial: a free face with Arial's widths (Liberation Sans) is put
# in the wine prefix's fonts and named as Arial's stand-in, as Windows would
# show the window in Arial itself.
set -u
zip=$(readlink -f "$1")
mkdir -p "$2"
out=$(cd "$2" && pwd)
rm -f "$out"/*.png
work=$(mktemp -d)
export WINEPREFIX=$work/prefix WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
export LC_ALL=C.UTF-8

fail() {
  echo "FAIL: $*"
  if [ -n "${DISPLAY:-}" ]; then
    for w in $(xdotool search --onlyvisible --class . 2>/dev/null); do
      echo "window $w: name '$(xdotool getwindowname "$w" 2>/dev/null)' class '$(xprop -id "$w" WM_CLASS 2>/dev/null | cut -d= -f2)'"
    done
  fi
  shot failure
  cleanup
  exit 1
}
cleanup() {
  [ -n "${app:-}" ] && kill "$app" 2>/dev/null
  wineserver -k 2>/dev/null
  [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null
  rm -rf "$work"
}
shot() {
  [ -n "${DISPLAY:-}" ] || return 0
  xwd -root -silent | xwdtopnm 2>/dev/null | pnmtopng > "$out/$1.png" 2>/dev/null
}
keys() { xdotool key --delay 80 "$@"; }
type_text() { xdotool type --delay 40 "$1"; }
# the first visible window whose name matches, waited for up to $2 seconds
window() {
  local deadline=$((SECONDS + $2)) w
  while [ $SECONDS -lt $deadline ]; do
    w=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1)
    [ -n "$w" ] && { echo "$w"; return 0; }
    sleep 0.2
  done
  return 1
}
# a window of the program's that was not shown before ($1: those that were), waited for up to $2 seconds
new_window() {
  local deadline=$((SECONDS + $2)) w
  while [ $SECONDS -lt $deadline ]; do
    for w in $(xdotool search --onlyvisible --class 'coilab\.exe' 2>/dev/null); do
      case " $1 " in *" $w "*) ;; *) echo "$w"; return 0 ;; esac
    done
    sleep 0.2
  done
  return 1
}
shown() { xdotool search --onlyvisible --class 'coilab\.exe' 2>/dev/null | tr '\n' ' '; }
# makes a window the active one as a user would, by clicking its bottom-right
# corner (the dialog's bare background): without a window manager, wine takes
# no other word for it
activate() {
  eval "$(xdotool getwindowgeometry --shell "$1")"
  xdotool mousemove --sync $((X + WIDTH - 4)) $((Y + HEIGHT - 4)) click 1
  sleep 0.3
}
focus() { xdotool windowfocus --sync "$1" 2>/dev/null; sleep 0.3; }
# waits for the program to end; its status in $status
ended() {
  for _ in $(seq 150); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$app" 2>/dev/null && return 1
  wait "$app"
  status=$?
  app=
}
# the report's figure after the label, without the line end Windows writes
figure() { LC_ALL=C sed -n "s/^$1[^:]*: //p" "$report" | tr -d '\r'; }

unzip -q "$zip" -d "$work" || fail "the zip does not unpack"
exe=$(ls "$work"/*/coilab.exe 2>/dev/null | head -n 1)
[ -n "$exe" ] || fail "no coilab.exe in the zip"
mkdir -p "$work/reports"
report=$work/reports/coil.txt
report_windows="Z:${report//\//\\}"

displayfile=$work/display
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$displayfile" 2>/dev/null &
xvfb=$!
for _ in $(seq 50); do [ -s "$displayfile" ] && break; sleep 0.1; done
[ -s "$displayfile" ] || fail "Xvfb did not start"
export DISPLAY=:$(cat "$displayfile")

start=$SECONDS
wineboot -i >/dev/null 2>&1 || fail "wine could not make its prefix"
fonts=$WINEPREFIX/drive_c/windows/Fonts
mkdir -p "$fonts"
cp /usr/share/fonts/truetype/liberation/LiberationSans-*.ttf "$fonts/"
wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v Arial /t REG_SZ /d 'Liberation Sans' /f >/dev/null 2>&1
wine reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontSubstitutes' /v Arial /t REG_SZ \
  /d 'Liberation Sans' /f >/dev/null 2>&1
wineserver -w
echo "wine's prefix made in $((SECONDS - start)) s"

# 1. The window opens; the example coil and both ends of the tuning range
start=$SECONDS
(cd "$work/reports" && exec wine "$exe") >/dev/null 2>&1 &
app=$!
main=$(window 'Pellaro Coilab' 60) || fail "no window appeared"
echo "window up in $((SECONDS - start)) s"
focus "$main"
shot 1-window
type_text 100; keys Tab; type_text 30; keys Tab; type_text 0.5; keys Tab; type_text 0; keys Return
keys Tab Tab Tab; type_text 300; keys Tab space
keys Tab Tab Tab; type_text 10; keys Tab space
sleep 0.5
shot 2-example-coil

# 2. Saved as a report
before=$(shown)
keys ctrl+s
# Windows' own dialog, which the program gives no title: Windows shows its own
save=$(new_window "$before" 20) || fail "no Save dialog"
sleep 1
shot 3-save-dialog
keys End shift+Home; type_text "$report_windows"; keys Return
saved=$(window '^coilab$' 20) || fail "no word that the report was saved"
shot 4-saved
focus "$saved"; keys Return
sleep 0.5
[ -s "$report" ] || fail "the report was not written"
[ "$(figure 'Induttanza L')" = 143.680 ] || fail "inductance $(figure 'Induttanza L'), not 143.680"
[ "$(figure 'Frequenza minima')" = 766.587 ] || fail "lowest frequency $(figure 'Frequenza minima'), not 766.587"
[ "$(figure 'Frequenza massima')" = 4198.769 ] || fail "highest frequency $(figure 'Frequenza massima'), not 4198.769"
echo "example coil: 143.680 µH, 766.587 to 4198.769 kHz, saved"

# 3. The analysis window and the graph, from the View menu
focus "$main"
keys F10 Right Down Down Down Down Return
window 'Coilab - Anal' 20 >/dev/null || fail "the analysis window did not open"
activate "$main"
keys F10 Right Down Up Return
graph=$(window 'Coilab - Grafico' 20) || fail "the graph did not open"
sleep 4
shot 5-analysis-and-graph
xwd -id "$graph" -silent | xwdtopnm 2>/dev/null | pnmtopng > "$out/5b-graph.png" 2>/dev/null
activate "$main"
keys Escape
ended || fail "the program did not end on Escape"
[ "$status" -eq 0 ] || fail "exit status $status"
echo "graph and analysis opened; Escape ended the program with status 0"

# 4. Reopened from the command line; a changed capacitor saved over it
(cd "$work/reports" && exec wine "$exe" "$report_windows") >/dev/null 2>&1 &
app=$!
main=$(window 'coil.txt' 60) || fail "the report named at start did not open"
focus "$main"
[ "$(xdotool getwindowname "$main")" = "Pellaro Coilab - Calcolo Bobine in Aria - coil.txt" ] ||
  fail "title $(xdotool getwindowname "$main")"
# a report fills the fields that were typed; the figures are computed again
keys Return Tab Tab Tab Tab Tab Tab ctrl+a; type_text 250; keys Tab space
sleep 0.3
shot 6-reopened
before=$(shown)
keys ctrl+s
new_window "$before" 20 >/dev/null || fail "no Save dialog the second time"
sleep 1
keys End shift+Home; type_text "$report_windows"; keys Return
sleep 1
shot 7-replace
keys y
saved=$(window '^coilab$' 20) || fail "no word that the report was saved again"
focus "$saved"; keys Return
[ "$(figure 'Capacit. massima')" = 250 ] || fail "the second save did not replace the report"
[ "$(figure 'Frequenza minima')" = 839.754 ] || fail "lowest frequency $(figure 'Frequenza minima') at 250 pF"
[ "$(ls "$work/reports")" = coil.txt ] || fail "the folder holds more than the report: $(ls "$work/reports")"
focus "$main"; keys Escape
ended || fail "the program did not end on Escape the second time"
[ "$status" -eq 0 ] || fail "exit status $status with a report"
echo "reopened from the command line; the second save replaced the report (250 pF, 839.754 kHz)"

cleanup
echo "PASS: the window under wine; screenshots in $out"
