#include "coilab_app.h"

#include "coilab_dlg.h"

#include "ui/desktop/artwork.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>

#include <memory>

namespace coilab::ui {

namespace {

// Drawing the application's icon at every size a window system takes costs
// more than building the dialog: it is given to the windows once the main
// window has painted itself, not before the window appears.
class IconAfterPaint : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, [] { QApplication::setWindowIcon(ApplicationIcon()); });
            deleteLater();
        }
        return false;
    }
};

void GiveIconAfterFirstPaint(QWidget* window) { window->installEventFilter(new IconAfterPaint(window)); }

}  // namespace

bool CCoilabApp::InitInstance(const std::string& file)
{
    auto dialog = std::make_unique<CCoilabDlg>(platform_);
    platform_.SetMainWindow(dialog.get());
    // Runs until the dialog closes. The graph window stays usable meanwhile,
    // so the dialog blocks no other window of the program.
    QEventLoop loop;
    QObject::connect(dialog.get(), &QDialog::finished, &loop, &QEventLoop::quit);
    dialog->show();
    GiveIconAfterFirstPaint(dialog.get());
    if (!file.empty())  // once the window shows, so that its messages have it as their owner
        QTimer::singleShot(0, dialog.get(), [d = dialog.get(), file] { d->OpenReport(file); });
    loop.exec();
    platform_.SetMainWindow(nullptr);
    return false;
}

}  // namespace coilab::ui
