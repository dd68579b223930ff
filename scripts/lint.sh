#!/usr/bin/env bash
# clang-tidy over every source of the program, its tests and benchmarks, file by file
# (from a build without unity files, so that each source is its own translation unit).
#   lint.sh BUILD_DIR JOBS
set -uo pipefail
cd "$(dirname "$0")/.."
build=$1
jobs=${2:-2}
# the desktop seam: no Linux-only header in ui/ or graph/ outside ui/desktop/
bash scripts/lint_headers.sh .
seam=$?
log=$(mktemp)
trap 'rm -f "$log"' EXIT
# (-Wno-unknown-warning-option: the GCC-only warning switches of the build)
run-clang-tidy-14 -quiet -extra-arg=-Wno-unknown-warning-option -p "$build" -j "$jobs" "$PWD/(core|report|graph|ui|cli|notebook|tests|bench)/.*\.cpp$" >"$log" 2>&1
status=$?
[ $seam -eq 0 ] || status=1
# the layers: the physics and the design stand below the main window's Form
layers=$(grep -n -E '#include "(form/|ui/|graph/|report/|cli/)' core/physics/*.[ch]* core/design/*.[ch]* core/numbers/*.[ch]* 2>/dev/null)
if [ -n "$layers" ]; then
  echo "lint: the physics, the design and the number rules include nothing from the Form or the faces:"
  echo "$layers"
  status=1
fi
grep -v -E '^[0-9]+ warnings? (and [0-9]+ errors? )?generated|^Suppressed [0-9]+ warnings|^Use -header-filter|^clang-tidy-14 |^Running clang-tidy' "$log"
[ $status -eq 0 ] && echo "lint: clean"
exit $status
