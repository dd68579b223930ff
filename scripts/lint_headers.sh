#!/usr/bin/env bash
# The desktop seam holds: outside ui/desktop/, no source of ui/ or graph/ includes
# a header only Linux (or only a POSIX system) has. Prints each offending line.
#   lint_headers.sh [SOURCE_DIR]
set -uo pipefail
cd "${1:-$(dirname "$0")/..}"
linux_only='^[[:space:]]*#[[:space:]]*include[[:space:]]*<(sys/|unistd\.h|fcntl\.h|dlfcn\.h|pwd\.h|grp\.h|poll\.h|termios\.h|dirent\.h|linux/|X11/|xcb/|fontconfig/|dbus/|glib|gio/|gtk/|QDBus|QtDBus/|QX11Info|qpa/)'
found=$(grep -rnE "$linux_only" ui graph --include='*.cpp' --include='*.h' | grep -v '^ui/desktop/')
if [ -n "$found" ]; then
  echo "Linux-only headers outside ui/desktop/ (put them behind ui/desktop/desktop_choices.h):"
  echo "$found"
  exit 1
fi
echo "desktop seam: no Linux-only header outside ui/desktop/"
