#include "graph_export.h"

#include "graph_caption.h"
#include "graph_draw.h"
#include "qpainter_surface.h"
#include "svg_surface.h"

#include <QFile>
#include <QFontMetrics>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <string>
#include <vector>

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

namespace {

// The caption's lines wrapped at word ends to `room` pixels in Arial of `pixels`.
std::vector<std::string> Wrapped(const std::vector<std::string>& lines, int room, int pixels)
{
    std::vector<std::string> out;
    for (const std::string& line : lines) {
        std::string current;
        std::size_t start = 0;
        while (start <= line.size()) {
            std::size_t end = line.find(' ', start);
            if (end == std::string::npos)
                end = line.size();
            const std::string word = line.substr(start, end - start);
            std::string longer = current;
            if (!longer.empty())
                longer += ' ';
            longer += word;
            if (!current.empty() && ArialTextWidth(longer, pixels) > room) {
                out.push_back(current);
                current = word;
            } else {
                current = longer;
            }
            start = end + 1;
        }
        out.push_back(current);
    }
    return out;
}

}  // namespace

// The graph as SVG through the program's own SVG surface, as the browser page
// draws it: the screen's colours and fonts, or on paper white with the caption
// above (in a font small enough for the longest line, down to a readable size,
// then wrapped), as printing lays it out.
std::string GraphSvg(const Form& form, const GraphState& state, int width, int height, const std::string& title,
                     bool paper, Language language)
{
    if (!paper) {
        SvgSurface svg(width, height, state.fonts);
        svg.FillRect({0, 0, width, height}, kScreenColours.ground);
        DrawGraph(svg, form, state.GraphMode, PlotArea(QRect(0, 0, width, height), state.margins), state.margins,
                  kScreenColours);
        return svg.Document(title);
    }
    const std::vector<std::string> caption = GraphCaption(form, state.GraphMode, language);
    const int indent = std::max(8, width / 40);
    const int room = std::max(1, width - 2 * indent);
    int cell = std::max(8, height / 34);
    const auto widest = [&](int c) {
        int w = 0;
        for (const std::string& line : caption)
            w = std::max(w, ArialTextWidth(line, SvgFontPixels(c)));
        return w;
    };
    while (cell > 8 && widest(cell) > room)
        --cell;
    const std::vector<std::string> lines = Wrapped(caption, room, SvgFontPixels(cell));

    SvgSurface svg(width, height, GraphFonts{cell, cell});
    svg.FillRect({0, 0, width, height}, kPaperColours.ground);
    svg.SetTextColour({0, 0, 0});
    svg.SetTransparentText(true);
    svg.SelectFont(FontKind::Text);
    int y = cell / 2;
    for (const std::string& line : lines) {
        svg.DrawTextAt(line, {indent, y});
        y += cell;
    }
    const int band = static_cast<int>(lines.size()) * cell + cell;
    const QRect graphArea(0, band, width, height - band);
    const Margins margins = GraphMargins(graphArea.width(), graphArea.height());
    GraphFonts fonts;
    FitGraphFonts(form, margins,
                  [](const std::string& text, int cellHeight) { return ArialTextWidth(text, SvgFontPixels(cellHeight)); },
                  fonts);
    svg.SetFonts(fonts);
    DrawGraph(svg, form, state.GraphMode, PlotArea(graphArea, margins), margins, kPaperColours);
    return svg.Document(title);
}

bool SaveGraphSvg(const QString& path, const Form& form, const GraphState& state, QSize size, const QString& title,
                  bool paper, Language language)
{
    const std::string svg =
        GraphSvg(form, state, size.width(), size.height(), title.toStdString(), paper, language);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const bool written = file.write(svg.data(), static_cast<qint64>(svg.size())) == static_cast<qint64>(svg.size());
    return file.flush() && written && file.size() > 0;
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
