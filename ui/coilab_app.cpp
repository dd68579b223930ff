#include "coilab_app.h"

#include "coilab_dlg.h"

#include <memory>

namespace coilab::ui {

bool CCoilabApp::InitInstance()
{
    auto dialog = std::make_unique<CCoilabDlg>(platform_);
    platform_.SetMainWindow(dialog.get());
    dialog->exec();
    platform_.SetMainWindow(nullptr);
    return false;
}

}  // namespace coilab::ui
