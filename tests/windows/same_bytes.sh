#!/usr/bin/env bash
# coilab-calc.exe writes byte for byte what the Linux build writes (no CR added
# to a line end, UTF-8 text, numbers with a point under an Italian locale), on
# stdout and on stderr, with the same exit status; a name beyond ASCII reaches it whole.
#   same_bytes.sh LINUX_PROGRAM WINE_RUN PROGRAM.exe DATA_FOLDER
set -uo pipefail
linux=$1 wine_run=$2 exe=$3 data=$4
export LC_ALL=it_IT.UTF-8
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
cp "$data/report_it.txt" "$out/bobina_Ω.txt"
lines=(
  "coil --turns 100 --former 30 --wire 0.5 --spacing 0 --cmax 300 --cmin 10"
  "coil --turns 100 --former 30 --wire 0.5 --spacing 0 --cmax 300 --cmin 10 --lang it"
  "coil --turns 10:30:10 --former 30 --wire 0.5 --csv"
  "coil --turns 100 --former 30 --wire 0.5 --json"
  "turns --inductance 143.68 --former 30 --wire 0.5 --lang it"
  "capacitance --frequency 1000 --inductance 100"
  "report $data/report_it.txt"
  "report $out/bobina_Ω.txt"
  "report $out/bobina_Ω_missing.txt"
  "coil --turns 0,5 --former 30 --wire 0.5"
  "coil --help"
)
status=0
for line in "${lines[@]}"; do
  read -r -a args <<<"$line"
  "$linux" "${args[@]}" >"$out/l.out" 2>"$out/l.err"; l=$?
  "$wine_run" "$exe" "${args[@]}" >"$out/w.out" 2>"$out/w.err"; w=$?
  if [ $l -eq $w ] && cmp -s "$out/l.out" "$out/w.out" && cmp -s "$out/l.err" "$out/w.err"; then
    echo "PASS   $line ($(wc -c <"$out/l.out") bytes, exit $l)"
  else
    echo "FAIL!  $line: exit $l/$w"
    diff <(od -c "$out/l.out") <(od -c "$out/w.out") | head -5
    diff "$out/l.err" "$out/w.err" | head -5
    status=1
  fi
done
exit $status
