// Draws the application's icon at the sizes the window system takes, at build
// time, so that the program reads small pictures at start instead of drawing
// its SVG.
//   render_icons ICON.svg OUTPUT_PATTERN SIZE...   (OUTPUT_PATTERN holds %1 for the size)
//   render_icons ICON.svg OUTPUT.ico SIZE...       (one Windows icon holding every size, each as PNG)
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: render_icons ICON.svg OUTPUT_PATTERN SIZE...\n");
        return 2;
    }
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    if (!renderer.isValid())
        return 1;
    const QString output = QString::fromLocal8Bit(argv[2]);
    const bool ico = output.endsWith(QLatin1String(".ico"), Qt::CaseInsensitive);
    QList<QPair<int, QByteArray>> pngs;
    for (int i = 3; i < argc; ++i) {
        const int size = std::atoi(argv[i]);
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        renderer.render(&painter);
        painter.end();
        if (ico) {
            QByteArray png;
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            if (size < 1 || size > 256 || !image.save(&buffer, "PNG"))
                return 1;
            pngs.append({size, png});
        } else if (!image.save(output.arg(size), "PNG")) {
            return 1;
        }
    }
    if (ico) {
        // ICONDIR, then a 16-byte ICONDIRENTRY for each image, then the PNGs (a size of 256 is written as 0)
        QByteArray file;
        const auto put16 = [&file](int v) { file.append(char(v & 0xFF)).append(char((v >> 8) & 0xFF)); };
        const auto put32 = [&](qsizetype v) {
            put16(int(v & 0xFFFF));
            put16(int((v >> 16) & 0xFFFF));
        };
        put16(0);
        put16(1);
        put16(int(pngs.size()));
        qsizetype offset = 6 + 16 * pngs.size();
        for (const auto& [size, png] : pngs) {
            file.append(char(size & 0xFF)).append(char(size & 0xFF)).append(char(0)).append(char(0));
            put16(1);   // planes
            put16(32);  // bits per pixel
            put32(png.size());
            put32(offset);
            offset += png.size();
        }
        for (const auto& entry : pngs)
            file.append(entry.second);
        QFile out(output);
        if (!out.open(QIODevice::WriteOnly) || out.write(file) != file.size())
            return 1;
    }
    return 0;
}
