#include "print_dialogs.h"

namespace coilab::ui {

// Built into the program: nothing to look for.
const PrintDialogs* LoadPrintDialogs(const QStringList&, QString*) { return coilab_print_dialogs(); }

QStringList PrintLibraryFolders() { return {}; }

}  // namespace coilab::ui
