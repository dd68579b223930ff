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
exit $status
