#!/usr/bin/env bash
# Builds the Debian package from a build tree (as make package does) and
# checks it: the files a desktop and a shell look for, the dependencies the
# programs need, and no error from lintian.
#   package_contents.sh BUILD_DIR
set -u
build=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
if ! cpack -G DEB -B "$out" --config "$build/CPackConfig.cmake" >"$out/cpack.log" 2>&1; then
  cat "$out/cpack.log"; echo "FAIL: cpack"; exit 1
fi
deb=$(ls "$out"/coilab_*_*.deb 2>/dev/null | head -n 1)
[ -n "$deb" ] || { echo "FAIL: no coilab_*.deb"; exit 1; }
status=0
listing=$(dpkg-deb -c "$deb" | awk '{print $6}')
for f in ./usr/bin/coilab ./usr/bin/coilab-calc ./usr/share/coilab/coilab.html ./usr/share/coilab/coilab.de.html \
         ./usr/share/coilab/coilab.fr.html ./usr/share/coilab/coilab.es.html \
         ./usr/share/applications/coilab.desktop ./usr/share/icons/hicolor/scalable/apps/coilab.svg \
         ./usr/share/metainfo/org.example.coilab.metainfo.xml ./usr/share/man/man1/coilab.1.gz \
         ./usr/share/man/man1/coilab-calc.1.gz ./usr/share/man/it/man1/coilab.1.gz ./usr/share/man/it/man1/coilab-calc.1.gz \
         ./usr/share/man/de/man1/coilab.1.gz ./usr/share/man/de/man1/coilab-calc.1.gz \
         ./usr/share/man/fr/man1/coilab.1.gz ./usr/share/man/fr/man1/coilab-calc.1.gz \
         ./usr/share/man/es/man1/coilab.1.gz ./usr/share/man/es/man1/coilab-calc.1.gz \
         ./usr/share/doc/coilab/copyright ./usr/share/doc/coilab/changelog.gz; do
  if grep -qx "$f" <<<"$listing"; then echo "ok   $f"; else echo "FAIL missing $f"; status=1; fi
done
depends=$(dpkg-deb -f "$deb" Depends)
for d in libqt6widgets6 libqt6printsupport6 qt6-qpa-plugins libc6; do
  case ", $depends," in *", $d"[\ ,]*) echo "ok   depends on $d" ;; *) echo "FAIL no dependency on $d: $depends"; status=1 ;; esac
done
[ "$(dpkg-deb -f "$deb" Package)" = coilab ] || { echo "FAIL package name"; status=1; }
if ! lintian --fail-on error "$deb" 2>/dev/null; then echo "FAIL: lintian reports an error"; status=1; fi
exit $status
