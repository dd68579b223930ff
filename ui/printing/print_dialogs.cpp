#include "print_dialogs.h"

#include "app_texts.h"

namespace coilab::ui {

const PrintDialogs* PrintDialogsOrSay(Platform& platform, Language language)
{
    QString error;
    if (const PrintDialogs* dialogs = LoadPrintDialogs(PrintLibraryFolders(), &error))
        return dialogs;
    platform.ShowMessage(kNoPrinting.pick(language) + error.toStdString(), MessageIcon::Warning);
    return nullptr;
}

}  // namespace coilab::ui
