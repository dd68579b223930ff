#include "window_placement.h"

#include <QList>
#include <QScreen>
#include <QWidget>

namespace coilab::ui {

void PlaceBeside(QWidget* window, QWidget* mainWindow)
{
    const QRect main = mainWindow->frameGeometry();
    const QRect screen = mainWindow->screen() ? mainWindow->screen()->availableGeometry() : QRect();
    const QSize own = window->frameGeometry().size();
    const int gap = 8;
    const QList<QPoint> places{{main.right() + 1 + gap, main.top()},
                               {main.left() - gap - own.width(), main.top()},
                               {main.left(), main.bottom() + 1 + gap},
                               {main.left(), main.top() - gap - own.height()}};
    QPoint at = places.front();
    for (const QPoint& place : places)
        if (screen.isEmpty() || screen.contains(QRect(place, own))) {
            at = place;
            break;
        }
    window->move(at);
}

}  // namespace coilab::ui
