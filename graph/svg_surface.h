#pragma once
// The drawing surface as an SVG document, in plain standard C++: the browser
// page shows the graph through it. Text is measured with Arial's advance
// widths (Liberation Sans has the same), so the layout needs no font files.

#include "draw_surface.h"

#include <string>
#include <vector>

namespace coilab::graph {

// Arial's pixel size for a font whose cell (ascent + descent) is `cellHeight` pixels.
int SvgFontPixels(int cellHeight);
// The width of a text in Arial of that pixel size, in whole pixels.
int ArialTextWidth(const std::string& text, int fontPixels);

class SvgSurface : public DrawSurface {
public:
    SvgSurface(int width, int height, const GraphFonts& fonts);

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

    // The fonts of what is drawn next (a caption above the graph takes its own).
    void SetFonts(const GraphFonts& fonts) { fonts_ = fonts; }

    // The whole document, titled `title` (UTF-8), which also names it for screen readers.
    std::string Document(const std::string& title) const;

private:
    struct State {
        PenStyle penStyle = PenStyle::Solid;
        Colour pen{};
        Colour text{};
        Colour background{255, 255, 255};
        bool transparent = false;
        FontKind font = FontKind::Text;
    };
    int FontPixels() const;
    void TextElement(const std::string& text, double x, double baseline, const char* anchor,
                     const std::string& transform);

    int width_;
    int height_;
    GraphFonts fonts_;
    State state_;
    std::vector<State> saved_;
    std::string body_;
    int clips_ = 0;
};

}  // namespace coilab::graph
