#!/usr/bin/env bash
# Gathers Coilab's window for Windows into coilab-VERSION-win64.zip: the program,
# the Qt libraries and plugins it loads, the MinGW runtime, Qt's Italian texts,
# qt.conf (which tells Qt where those lie), the help page and the icon; then
# checks that every DLL the program and its libraries name is either in the
# folder or one of Windows' own.
#   package.sh QT_PREFIX BUILD_DIR ICON.ico
set -euo pipefail
qt=$1
build=$(cd "$2" && pwd)
icon=$3
root=$(cd "$(dirname "$0")/.." && pwd)
mingw=x86_64-w64-mingw32
version=$(sed -n 's/^project(Coilab VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
name=coilab-$version-win64
dir=$build/$name
rm -rf "$dir" "$build/$name.zip"
mkdir -p "$dir/plugins/platforms" "$dir/plugins/styles" "$dir/translations"

cp "$build/ui/coilab.exe" "$dir/"
for lib in Core Gui Widgets PrintSupport; do
  cp "$qt/bin/Qt6$lib.dll" "$dir/"
done
cp "$qt/plugins/platforms/qwindows.dll" "$dir/plugins/platforms/"
cp "$qt/plugins/styles/qwindowsvistastyle.dll" "$dir/plugins/styles/"
for dll in libstdc++-6.dll libgcc_s_seh-1.dll; do
  cp "$($mingw-g++-posix -print-file-name=$dll)" "$dir/"
done
cp "/usr/$mingw/lib/libwinpthread-1.dll" "$dir/"
# each language's toolkit translation and help page, as res/languages/languages.txt names them
while IFS='|' read -r code name toolkit help man; do
  toolkit=$(echo $toolkit); help=$(echo $help)
  [ "$toolkit" != - ] && cp "/usr/share/qt6/translations/$toolkit.qm" "$dir/translations/"
  cp "$root/res/$help" "$dir/"
done < <(grep -v '^#' "$root/res/languages/languages.txt")
cp "$icon" "$dir/"
printf '[Paths]\r\nPrefix = .\r\nPlugins = plugins\r\nTranslations = translations\r\n' > "$dir/qt.conf"
find "$dir" \( -name '*.exe' -o -name '*.dll' \) -exec $mingw-strip --strip-unneeded {} +

# Every DLL named must be in the folder or be Windows' own.
windows_own='^(winspool\.drv|(kernel32|user32|gdi32|shell32|ole32|oleaut32|advapi32|comdlg32|winmm|ws2_32|imm32|dwmapi|uxtheme|version|netapi32|userenv|mpr|setupapi|shlwapi|wtsapi32|d3d9|d3d11|d3d12|dxgi|dcomp|authz|crypt32|secur32|bcrypt|ntdll|msvcrt|api-ms-win-.*|comctl32|opengl32|dwrite|d2d1|shcore|usp10|rpcrt4|propsys|runtimeobject|oleacc)\.dll)$'
missing=0
while IFS= read -r -d '' file; do
  for needed in $($mingw-objdump -p "$file" | sed -n 's/^\s*DLL Name: //p'); do
    lower=$(echo "$needed" | tr 'A-Z' 'a-z')
    if [ ! -e "$dir/$needed" ] && ! echo "$lower" | grep -Eq "$windows_own"; then
      echo "$(basename "$file") needs $needed, which is not in the folder" >&2
      missing=1
    fi
  done
done < <(find "$dir" \( -name '*.exe' -o -name '*.dll' \) -print0)
[ "$missing" -eq 0 ] || exit 1

(cd "$build" && zip -qr -X "$name.zip" "$name")
echo "$build/$name.zip"
