#!/usr/bin/env bash
# The desktop entry and the AppStream metadata, as the desktop's tools read them.
#   metadata.sh SOURCE_DIR
set -u
src=$1
status=0
desktop-file-validate "$src/res/coilab.desktop" || { echo "FAIL: desktop entry"; status=1; }
appstreamcli validate --pedantic --no-net "$src/res/package/org.example.coilab.metainfo.xml" || {
  echo "FAIL: metainfo"; status=1; }
# the metadata names both programs and the desktop entry it describes
grep -q '<binary>coilab-calc</binary>' "$src/res/package/org.example.coilab.metainfo.xml" || { echo "FAIL: coilab-calc"; status=1; }
grep -q '<launchable type="desktop-id">coilab.desktop</launchable>' "$src/res/package/org.example.coilab.metainfo.xml" ||
  { echo "FAIL: launchable"; status=1; }
# every language the program speaks (res/languages/languages.txt) besides English names and describes it
meta="$src/res/package/org.example.coilab.metainfo.xml"
for code in $(grep -v '^#' "$src/res/languages/languages.txt" | cut -d'|' -f1 | tr -d ' '); do
  [ "$code" = en ] && continue
  for key in GenericName Comment; do
    grep -q "^$key\[$code\]=" "$src/res/coilab.desktop" || { echo "FAIL: desktop entry has no $key[$code]"; status=1; }
  done
  grep -q "<summary xml:lang=\"$code\">" "$meta" || { echo "FAIL: metainfo has no summary in $code"; status=1; }
  grep -q "<p xml:lang=\"$code\">" "$meta" || { echo "FAIL: metainfo has no description in $code"; status=1; }
  grep -q "<ul xml:lang=\"$code\">" "$meta" || { echo "FAIL: metainfo has no feature list in $code"; status=1; }
  grep -q "<caption xml:lang=\"$code\">" "$meta" || { echo "FAIL: metainfo has no captions in $code"; status=1; }
done
exit $status
