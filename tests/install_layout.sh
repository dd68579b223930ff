#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks that the program, its
# help page, desktop entry and icon land where a desktop looks for them.
#   install_layout.sh BUILD_DIR
set -eu
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$1" --prefix "$prefix" >/dev/null
status=0
for f in bin/coilab bin/coilab-calc share/coilab/coilab.html share/coilab/coilab.de.html share/coilab/coilab.fr.html share/coilab/coilab.es.html \
         share/applications/coilab.desktop \
         share/icons/hicolor/scalable/apps/coilab.svg share/metainfo/org.example.coilab.metainfo.xml \
         share/man/man1/coilab.1.gz share/man/man1/coilab-calc.1.gz \
         share/man/it/man1/coilab.1.gz share/man/it/man1/coilab-calc.1.gz \
         share/man/de/man1/coilab.1.gz share/man/de/man1/coilab-calc.1.gz \
         share/man/fr/man1/coilab.1.gz share/man/fr/man1/coilab-calc.1.gz \
         share/man/es/man1/coilab.1.gz share/man/es/man1/coilab-calc.1.gz; do
  if [ -e "$prefix/$f" ]; then echo "ok   $f"; else echo "FAIL missing $f"; status=1; fi
done
# each man page in its own language: the German, French and Spanish headings
for page in de:ÜBERSICHT fr:SYNOPSIS es:SINOPSIS; do
  lang=${page%%:*}
  zcat "$prefix/share/man/$lang/man1/coilab-calc.1.gz" 2>/dev/null | grep -qx ".SH ${page#*:}" ||
    { echo "FAIL man/$lang/man1/coilab-calc.1.gz lacks .SH ${page#*:}"; status=1; }
done
zcat "$prefix/share/man/de/man1/coilab.1.gz" 2>/dev/null | grep -q 'Drehkondensator' || { echo "FAIL man/de/man1/coilab.1.gz is not German"; status=1; }
zcat "$prefix/share/man/fr/man1/coilab.1.gz" 2>/dev/null | grep -q 'condensateur variable' || { echo "FAIL man/fr/man1/coilab.1.gz is not French"; status=1; }
zcat "$prefix/share/man/es/man1/coilab.1.gz" 2>/dev/null | grep -q 'condensador variable' || { echo "FAIL man/es/man1/coilab.1.gz is not Spanish"; status=1; }
grep -q '^Exec=coilab %f$' "$prefix/share/applications/coilab.desktop" || { echo "FAIL desktop entry"; status=1; }
exit $status
