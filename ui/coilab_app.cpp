#include "coilab_app.h"

#include "coilab_dlg.h"

#include <QEventLoop>

#include <memory>

namespace coilab::ui {

bool CCoilabApp::InitInstance()
{
    auto dialog = std::make_unique<CCoilabDlg>(platform_);
    platform_.SetMainWindow(dialog.get());
    // Runs until the dialog closes. The graph window stays usable meanwhile,
    // so the dialog blocks no other window of the program.
    QEventLoop loop;
    QObject::connect(dialog.get(), &QDialog::finished, &loop, &QEventLoop::quit);
    dialog->show();
    loop.exec();
    platform_.SetMainWindow(nullptr);
    return false;
}

}  // namespace coilab::ui
