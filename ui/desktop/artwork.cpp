#include "artwork.h"

#include "resource.h"

#include <QIconEngine>
#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>
#include <iterator>

namespace coilab::ui {

namespace {

QString ArtworkPath(int id)
{
    return id == res::IDC_HAND ? QStringLiteral(":/res/cursor_134.svg") : QStringLiteral(":/res/icon_%1.svg").arg(id);
}

// The application's icon from the pictures the build drew of it (ui/CMakeLists.txt),
// read when the window system asks for a size, and kept nowhere.
class ApplicationIconEngine : public QIconEngine {
public:
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override
    {
        painter->drawPixmap(rect, Picture(rect.size()));
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        const QPixmap picture = Picture(size);
        return picture.size() == size ? picture : picture.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (int size : kSizes)
            sizes << QSize(size, size);
        return sizes;
    }
    QIconEngine* clone() const override { return new ApplicationIconEngine; }
    QString key() const override { return QStringLiteral("coilab-application-icon"); }

private:
    static constexpr int kSizes[] = {16, 24, 32, 48, 64, 128};  // COILAB_ICON_SIZES

    // The drawn size nearest above the wanted one (the largest when none is).
    static QPixmap Picture(const QSize& wanted)
    {
        int size = kSizes[std::size(kSizes) - 1];
        for (int s : kSizes)
            if (s >= std::max(wanted.width(), wanted.height())) {
                size = s;
                break;
            }
        return QPixmap(QStringLiteral(":/res/icon_128_%1.png").arg(size));
    }
};

}  // namespace

QPixmap ArtworkPixmap(int id, int size)
{
    QSvgRenderer renderer(ArtworkPath(id));
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter);
    return pixmap;
}

QIcon ApplicationIcon()
{
    // every window inherits it from the application
    static const QIcon icon(new ApplicationIconEngine);
    return icon;
}

QCursor HandCursor()
{
    // drawn on a 32 by 32 grid, shown at 32 by 32: the hot spot stays at the fingertip
    return QCursor(ArtworkPixmap(res::IDC_HAND, 32), kHandHotSpotX, kHandHotSpotY);
}

}  // namespace coilab::ui
