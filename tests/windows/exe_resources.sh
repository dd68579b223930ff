#!/bin/sh
# What coilab-calc.exe must carry: icons, the version, the UTF-8 manifest; and
# the DLLs it may need (those of Windows itself).
#   exe_resources.sh WINDRES PROGRAM.exe VERSION
windres=$1 exe=$2 version=$3
rc=$("$windres" -i "$exe" -O rc) || { echo "windres cannot read $exe"; exit 1; }
status=0
check() {
  if printf '%s\n' "$rc" | grep -q -- "$2"; then echo "PASS   $1"; else echo "FAIL!  $1"; status=1; fi
}
check "an icon" 'RT_GROUP_ICON'
check "the version information" 'VALUE "FileVersion", "'"$version"'"'
check "the product name" 'VALUE "ProductName", "Coilab"'
check "the manifest" 'RT_MANIFEST'
check "UTF-8 as the active code page" '>UTF-8</activeCodePage>'
dlls=$(${windres%windres}objdump -p "$exe" | sed -n 's/^[[:space:]]*DLL Name: //p' | tr 'a-z' 'A-Z' | sort | tr '\n' ' ')
if [ "$dlls" = "KERNEL32.DLL MSVCRT.DLL SHELL32.DLL " ]; then
  echo "PASS   only Windows' own DLLs: $dlls"
else
  echo "FAIL!  DLLs: $dlls"
  status=1
fi
exit $status
