#include "graph_export.h"

#include "graph_caption.h"
#include "graph_draw.h"
#include "qpainter_surface.h"

#include <QFile>
#include <QFontMetrics>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

namespace coilab::graph {

Rect PlotArea(const QRect& area, const Margins& margins)
{
    return {area.left() + margins.x, area.top() + margins.y, area.left() + area.width() - margins.x,
            area.top() + area.height() - margins.y};
}

void PaintGraph(QPainter& painter, const QRect& area, const Form& form, int mode, const Margins& margins,
                const GraphFonts& fonts, const GraphColours& colours, int lineWidth)
{
    painter.fillRect(area, QColor(colours.ground.r, colours.ground.g, colours.ground.b));
    QPainterSurface surface(painter, fonts, lineWidth);
    DrawGraph(surface, form, mode, PlotArea(area, margins), margins, colours);
}

void PaintPaperGraph(QPainter& painter, const QRect& area, const Form& form, int mode, Language language)
{
    painter.fillRect(area, Qt::white);
    // the caption in a band at the top: a line each, in a font small enough for
    // the longest to fit (down to a readable size, then wrapped)
    QStringList lines;
    for (const std::string& line : GraphCaption(form, mode, language))
        lines << QString::fromStdString(line);
    const int indent = std::max(8, area.width() / 40);
    const int room = std::max(1, area.width() - 2 * indent);
    int cell = std::max(8, area.height() / 34);
    const auto widest = [&](const QFontMetrics& m) {
        int w = 0;
        for (const QString& line : lines)
            w = std::max(w, m.horizontalAdvance(line));
        return w;
    };
    while (cell > 8 && widest(QFontMetrics(GraphFont(cell), painter.device())) > room)
        --cell;
    const QFont font = GraphFont(cell);
    const QFontMetrics metrics(font, painter.device());
    const QRect text = metrics.boundingRect(QRect(0, 0, room, area.height()), Qt::TextWordWrap, lines.join('\n'));
    const int band = text.height() + cell;
    painter.save();
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QRect(area.left() + indent, area.top() + cell / 2, room, text.height()), Qt::TextWordWrap,
                     lines.join('\n'));
    painter.restore();

    const QRect graphArea(area.left(), area.top() + band, area.width(), area.height() - band);
    const Margins margins = GraphMargins(graphArea.width(), graphArea.height());
    GraphFonts fonts;
    QPaintDevice* device = painter.device();
    FitGraphFonts(form, margins,
                  [device](const std::string& text, int cellHeight) {
                      return QFontMetrics(GraphFont(cellHeight), device).horizontalAdvance(QString::fromStdString(text));
                  },
                  fonts);
    PaintGraph(painter, graphArea, form, mode, margins, fonts, kPaperColours, std::max(1, graphArea.height() / 1000));
}

QImage GraphImage(const Form& form, const GraphState& state, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    PaintGraph(painter, image.rect(), form, state.GraphMode, state.margins, state.fonts);
    return image;
}

QImage PaperImage(const Form& form, int mode, QSize size, Language language)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    PaintPaperGraph(painter, image.rect(), form, mode, language);
    return image;
}

bool SaveGraphSvg(const QString& path, const Form& form, const GraphState& state, QSize size, const QString& title,
                  bool paper, Language language)
{
    QSvgGenerator svg;
    svg.setFileName(path);
    svg.setSize(size);
    svg.setViewBox(QRect(QPoint(0, 0), size));
    svg.setTitle(title);
    QPainter painter;
    if (!painter.begin(&svg))
        return false;
    if (paper)
        PaintPaperGraph(painter, QRect(QPoint(0, 0), size), form, state.GraphMode, language);
    else
        PaintGraph(painter, QRect(QPoint(0, 0), size), form, state.GraphMode, state.margins, state.fonts);
    return painter.end() && QFile(path).size() > 0;
}

bool PaintGraphPage(QPagedPaintDevice& device, const Form& form, int mode, Language language)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    PaintPaperGraph(painter, QRect(0, 0, device.width(), device.height()), form, mode, language);
    return painter.end();
}

bool SaveGraphPdf(const QString& path, const Form& form, int mode, const QString& title, Language language)
{
    QPdfWriter pdf(path);
    pdf.setTitle(title);
    pdf.setCreator(QStringLiteral("Coilab"));
    pdf.setResolution(150);
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(0, 0, 0, 0)));
    return PaintGraphPage(pdf, form, mode, language) && QFile(path).size() > 0;
}

}  // namespace coilab::graph
