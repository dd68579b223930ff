#pragma once
// The drawing surface over QPainter: the screen, an image or a printer.

#include "draw_surface.h"

#include <QColor>
#include <QFont>
#include <QPainter>

namespace coilab::graph {

// "Arial" (or its metric twin) with the given cell height in pixels.
QFont GraphFont(int cellHeight);

class QPainterSurface : public DrawSurface {
public:
    // `lineWidth` in device pixels; 0 draws one device pixel wide, as on the screen.
    QPainterSurface(QPainter& painter, const GraphFonts& fonts, int lineWidth = 0);

    void Save() override;
    void Restore() override;
    void FillRect(const Rect& r, Colour c) override;
    void SelectPen(PenStyle style, Colour c) override;
    void Line(Point from, Point to) override;
    void Polyline(const std::vector<Point>& points) override;
    void SetTextColour(Colour c) override;
    void SetTransparentText(bool transparent) override;
    void SelectFont(FontKind font) override;
    void DrawText(const std::string& text, const Rect& r, int align) override;
    void DrawTextAt(const std::string& text, Point topLeft) override;
    int TextWidth(const std::string& text) override;

private:
    QPainter& painter_;
    QFont textFont_;
    QFont slantFont_;
    bool slant_ = false;
    QColor textColour_ = Qt::black;
    int lineWidth_ = 0;
};

}  // namespace coilab::graph
