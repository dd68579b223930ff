/* The tablet interface's header for Qt's Windows platform plugin.
 *
 * Debian's trimmed qtbase source leaves out src/3rdparty/wintab. Wine's LGPL copies of
 * wintab.h and pktdef.h (from Debian's libwine-dev, unpacked by build_qt.sh next to this
 * file as wine_wintab.h and pktdef.h) declare the same interface. They name their
 * ANSI/wide types through two of Wine's own macros, defined here as Windows' headers
 * would choose: the wide names when UNICODE is set, as it is for Qt. Qt's plugin also
 * names the interface's calling convention API, as the tablet makers' header does.
 */
#ifndef COILAB_WINTAB_WRAPPER_H
#define COILAB_WINTAB_WRAPPER_H

#include <windows.h>

#ifndef WINELIB_NAME_AW
#  ifdef UNICODE
#    define WINELIB_NAME_AW(func) func##W
#  else
#    define WINELIB_NAME_AW(func) func##A
#  endif
#endif
#ifndef DECL_WINELIB_TYPE_AW
#  define DECL_WINELIB_TYPE_AW(type) typedef WINELIB_NAME_AW(type) type;
#endif

#ifndef API
#  define API WINAPI
#endif

#include "wine_wintab.h"

#endif
