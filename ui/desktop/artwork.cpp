#include "artwork.h"

#include "resource.h"

#include <QIconEngine>
#include <QImageReader>
#include <QPainter>

#include <algorithm>
#include <span>

namespace coilab::ui {

namespace {

// The pictures the build drew of each artwork (ui/CMakeLists.txt), smallest first.
struct DrawnSizes {
    const char* name;
    std::span<const int> sizes;
};

constexpr int kCursorSizes[] = {32, 64};                 // COILAB_CURSOR_SIZES
constexpr int kEmblemSizes[] = {32, 48, 64, 96, 128};    // COILAB_EMBLEM_SIZES
constexpr int kIconSizes[] = {16, 24, 32, 48, 64, 128};  // COILAB_ICON_SIZES
constexpr int kLargestWindowIcon = 64;

DrawnSizes DrawnArtwork(int id)
{
    switch (id) {
    case res::IDC_HAND:
        return {"cursor_134", kCursorSizes};
    case res::IDI_EMBLEM:
        return {"icon_132", kEmblemSizes};
    default:
        return {"icon_128", kIconSizes};
    }
}

// The artwork at the drawn size nearest above the wanted one (the largest when
// none is), scaled to it when it was not drawn at that size.
QPixmap DrawnPicture(int id, int wanted)
{
    const DrawnSizes drawn = DrawnArtwork(id);
    int size = drawn.sizes.back();
    for (int s : drawn.sizes)
        if (s >= wanted) {
            size = s;
            break;
        }
    // Read by the toolkit's own PNG reader, named: left to guess, the reader
    // would load every image plugin there is (SVG, JPEG, GIF...) to ask each.
    QImageReader reader(QStringLiteral(":/res/%1_%2.png").arg(QLatin1String(drawn.name)).arg(size), "png");
    reader.setAutoDetectImageFormat(false);
    const QPixmap picture = QPixmap::fromImage(reader.read());
    return size == wanted ? picture : picture.scaled(wanted, wanted, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

// The application's icon, read when the window system asks for a size, and kept nowhere.
class ApplicationIconEngine : public QIconEngine {
public:
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override
    {
        painter->drawPixmap(rect, pixmap(rect.size(), QIcon::Normal, QIcon::Off));
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        const QPixmap square = DrawnPicture(res::IDR_MAINFRAME, std::max(size.width(), size.height()));
        return square.size() == size ? square : square.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    // The sizes an X11 window carries its icon in, each in the window's
    // properties (a 128 pixel one alone takes 64 KB there, and three times
    // that while it is made); larger ones come from the installed theme icons.
    // Any other size is still drawn when asked for.
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (int size : DrawnArtwork(res::IDR_MAINFRAME).sizes)
            if (size <= kLargestWindowIcon)
                sizes << QSize(size, size);
        return sizes;
    }
    QIconEngine* clone() const override { return new ApplicationIconEngine; }
    QString key() const override { return QStringLiteral("coilab-application-icon"); }
};

}  // namespace

QPixmap ArtworkPixmap(int id, int size) { return DrawnPicture(id, size); }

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
