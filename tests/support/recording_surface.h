#pragma once
// A drawing surface that writes down every call, for checking the graph's
// geometry exactly without depending on a font's pixels.

#include "graph/draw_surface.h"

#include <QString>
#include <QStringList>

namespace coilab::test {

class RecordingSurface : public graph::DrawSurface {
public:
    struct TextCall {
        std::string text;
        graph::Rect rect;   // DrawText
        graph::Point at;    // DrawTextAt
        int align = 0;
        graph::FontKind font = graph::FontKind::Text;
        bool transparent = false;
        bool slanted = false;
    };
    struct LineCall {
        graph::Point from, to;
        graph::PenStyle style;
        graph::Colour colour;
    };

    void Save() override { calls << "save"; }
    void Restore() override { calls << "restore"; }
    void FillRect(const graph::Rect& r, graph::Colour c) override
    {
        calls << QString("fill %1,%2,%3,%4 %5,%6,%7").arg(r.left).arg(r.top).arg(r.right).arg(r.bottom).arg(c.r).arg(c.g).arg(c.b);
    }
    void SelectPen(graph::PenStyle style, graph::Colour c) override
    {
        penStyle = style;
        penColour = c;
    }
    void Line(graph::Point from, graph::Point to) override { lines.push_back({from, to, penStyle, penColour}); }
    // recorded as the lines it joins, and once as a whole
    void Polyline(const std::vector<graph::Point>& points) override
    {
        for (std::size_t i = 1; i < points.size(); ++i)
            Line(points[i - 1], points[i]);
        polylines.push_back(points);
    }
    void SetTextColour(graph::Colour c) override { textColour = c; }
    void SetTransparentText(bool t) override { transparent = t; }
    void SelectFont(graph::FontKind f) override { font = f; }
    void DrawText(const std::string& text, const graph::Rect& r, int align) override
    {
        texts.push_back({text, r, {}, align, font, transparent, false});
    }
    void DrawTextAt(const std::string& text, graph::Point at) override
    {
        texts.push_back({text, {}, at, 0, font, transparent, true});
    }
    // Every character is 7 pixels wide.
    int TextWidth(const std::string& text) override { return 7 * static_cast<int>(text.size()); }

    std::vector<LineCall> LinesOf(graph::PenStyle style) const
    {
        std::vector<LineCall> out;
        for (const LineCall& l : lines)
            if (l.style == style)
                out.push_back(l);
        return out;
    }

    QStringList calls;
    std::vector<LineCall> lines;
    std::vector<std::vector<graph::Point>> polylines;
    std::vector<TextCall> texts;
    graph::PenStyle penStyle = graph::PenStyle::Solid;
    graph::Colour penColour;
    graph::Colour textColour;
    graph::FontKind font = graph::FontKind::Text;
    bool transparent = false;
};

}  // namespace coilab::test
