#include "qpainter_surface.h"

#include <QFontMetricsF>
#include <QPen>

#include <cmath>

namespace coilab::graph {

namespace {

QColor ToQColor(Colour c) { return QColor(c.r, c.g, c.b); }

// Pixel size of the em square per pixel of cell height (ascent + descent).
double EmPerCell()
{
    static const double ratio = [] {
        QFont f(QStringLiteral("Arial"));
        f.setStyleHint(QFont::SansSerif);
        f.setPixelSize(1000);
        const QFontMetricsF fm(f);
        return 1000.0 / (fm.ascent() + fm.descent());
    }();
    return ratio;
}

}  // namespace

QFont GraphFont(int cellHeight)
{
    QFont f(QStringLiteral("Arial"));
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(cellHeight * EmPerCell()))));
    return f;
}

QPainterSurface::QPainterSurface(QPainter& painter, const GraphFonts& fonts, int lineWidth)
    : painter_(painter), textFont_(GraphFont(std::max(1, fonts.text))), slantFont_(GraphFont(std::max(1, fonts.slant))),
      lineWidth_(lineWidth)
{
    painter_.setBackgroundMode(Qt::OpaqueMode);
}

void QPainterSurface::Save() { painter_.save(); }

void QPainterSurface::Restore() { painter_.restore(); }

void QPainterSurface::FillRect(const Rect& r, Colour c)
{
    painter_.fillRect(QRect(r.left, r.top, r.Width(), r.Height()), ToQColor(c));
    painter_.setBackground(ToQColor(c));
}

void QPainterSurface::SelectPen(PenStyle style, Colour c)
{
    QPen pen(ToQColor(c));
    pen.setWidth(lineWidth_);  // 0: cosmetic, one device pixel
    pen.setStyle(style == PenStyle::Dotted ? Qt::DotLine : Qt::SolidLine);
    pen.setCapStyle(Qt::FlatCap);
    painter_.setPen(pen);
}

void QPainterSurface::Line(Point from, Point to)
{
    if (from == to)
        return;  // the end point is not painted, so nothing is
    painter_.drawLine(QPoint(from.x, from.y), QPoint(to.x, to.y));
}

void QPainterSurface::Polyline(const std::vector<Point>& points)
{
    // one path: vector outputs (SVG, PDF) keep the curve whole
    QList<QPoint> path;
    path.reserve(qsizetype(points.size()));
    for (const Point& p : points)
        path << QPoint(p.x, p.y);
    painter_.drawPolyline(path.constData(), int(path.size()));
}

void QPainterSurface::SetTextColour(Colour c) { textColour_ = ToQColor(c); }

void QPainterSurface::SetTransparentText(bool transparent)
{
    painter_.setBackgroundMode(transparent ? Qt::TransparentMode : Qt::OpaqueMode);
}

void QPainterSurface::SelectFont(FontKind font)
{
    slant_ = font == FontKind::Slant;
    painter_.setFont(slant_ ? slantFont_ : textFont_);
}

void QPainterSurface::DrawText(const std::string& text, const Rect& r, int align)
{
    int flags = Qt::TextSingleLine;
    flags |= (align & AlignRight) ? Qt::AlignRight : Qt::AlignLeft;
    flags |= (align & AlignBottom) ? Qt::AlignBottom : (align & AlignVCenter) ? Qt::AlignVCenter : Qt::AlignTop;
    const QRect box(r.left, r.top, r.Width(), r.Height());
    painter_.save();
    painter_.setPen(textColour_);
    painter_.setClipRect(box, Qt::IntersectClip);
    painter_.drawText(box, flags, QString::fromStdString(text));
    painter_.restore();
}

void QPainterSurface::DrawTextAt(const std::string& text, Point topLeft)
{
    painter_.save();
    painter_.setPen(textColour_);
    painter_.translate(topLeft.x, topLeft.y);
    if (slant_)
        painter_.rotate(-45.0);  // rising from left to right
    painter_.drawText(QPointF(0, QFontMetricsF(painter_.font()).ascent()), QString::fromStdString(text));
    painter_.restore();
}

int QPainterSurface::TextWidth(const std::string& text)
{
    return QFontMetrics(painter_.font(), painter_.device()).horizontalAdvance(QString::fromStdString(text));
}

}  // namespace coilab::graph
