#include "side_window.h"

#include "window_placement.h"

#include <QKeyEvent>

namespace coilab::ui {

bool SideWindow::OpenBeside(QWidget* mainWindow)
{
    const bool opening = !Exists();
    if (opening) {
        PlaceBeside(this, mainWindow);
        show();
    }
    raise();
    activateWindow();
    return opening;
}

void SideWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        Close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void SideWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    emit windowStateChanged();
}

void SideWindow::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    emit windowStateChanged();
}

}  // namespace coilab::ui
