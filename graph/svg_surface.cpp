#include "svg_surface.h"

#include <cmath>
#include <cstdint>

namespace coilab::graph {

namespace {

// Arial's ascent and descent per em (its hhea metrics, 1854 and 434 of 2048 units).
constexpr double kAscent = 1854.0 / 2048.0;
constexpr double kDescent = 434.0 / 2048.0;

// Advance widths of printable ASCII in thousandths of an em (Arial, the same
// as Helvetica's published metrics); other characters count as a digit.
constexpr std::uint16_t kWidths[95] = {
    278, 278, 355, 556, 556, 889, 667, 191, 333, 333, 389, 584, 278, 333, 278, 278,  // space to /
    556, 556, 556, 556, 556, 556, 556, 556, 556, 556, 278, 278, 584, 584, 584, 556,  // 0 to ?
    1015, 667, 667, 722, 722, 667, 611, 778, 722, 278, 500, 667, 556, 833, 722, 778,  // @ to O
    667, 778, 722, 667, 611, 722, 667, 944, 667, 667, 611, 278, 278, 278, 469, 556,   // P to _
    333, 556, 556, 500, 556, 556, 278, 556, 556, 222, 222, 500, 222, 833, 556, 556,   // ` to o
    556, 556, 333, 500, 278, 556, 500, 722, 500, 500, 500, 334, 260, 334, 584,        // p to ~
};

std::string Int(int v) { return std::to_string(v); }

// A pixel's centre: the 1-pixel lines fall on whole pixels as on the screen.
std::string Centre(int v) { return std::to_string(v) + ".5"; }

std::string Fixed1(double v)
{
    const long tenths = std::lround(v * 10);
    const long whole = tenths / 10;
    const long tenth = std::labs(tenths % 10);
    std::string sign = tenths < 0 && whole == 0 ? "-" : "";
    return sign + std::to_string(whole) + (tenth ? "." + std::to_string(tenth) : "");
}

std::string Hex(Colour c)
{
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string s = "#";
    for (unsigned char v : {c.r, c.g, c.b}) {
        s += kDigits[v >> 4];
        s += kDigits[v & 15];
    }
    return s;
}

std::string Escaped(const std::string& text)
{
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

}  // namespace

int SvgFontPixels(int cellHeight)
{
    return std::max(1, static_cast<int>(std::lround(std::max(1, cellHeight) / (kAscent + kDescent))));
}

int ArialTextWidth(const std::string& text, int fontPixels)
{
    long thousandths = 0;
    for (char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if ((u & 0xC0) == 0x80)
            continue;  // a UTF-8 continuation byte: its character is counted once
        thousandths += u >= 32 && u < 127 ? kWidths[u - 32] : 556;
    }
    return static_cast<int>(std::lround(static_cast<double>(thousandths) * fontPixels / 1000.0));
}

SvgSurface::SvgSurface(int width, int height, const GraphFonts& fonts) : width_(width), height_(height), fonts_(fonts) {}

void SvgSurface::Save() { saved_.push_back(state_); }

void SvgSurface::Restore()
{
    if (saved_.empty())
        return;
    state_ = saved_.back();
    saved_.pop_back();
}

void SvgSurface::FillRect(const Rect& r, Colour c)
{
    body_ += "<rect x=\"" + Int(r.left) + "\" y=\"" + Int(r.top) + "\" width=\"" + Int(r.Width()) + "\" height=\"" +
             Int(r.Height()) + "\" fill=\"" + Hex(c) + "\"/>\n";
    state_.background = c;
}

void SvgSurface::SelectPen(PenStyle style, Colour c)
{
    state_.penStyle = style;
    state_.pen = c;
}

void SvgSurface::Line(Point from, Point to)
{
    if (from == to)
        return;
    body_ += "<line x1=\"" + Centre(from.x) + "\" y1=\"" + Centre(from.y) + "\" x2=\"" + Centre(to.x) + "\" y2=\"" +
             Centre(to.y) + "\" stroke=\"" + Hex(state_.pen) + "\"" +
             (state_.penStyle == PenStyle::Dotted ? " stroke-dasharray=\"1 2\"" : "") + "/>\n";
}

void SvgSurface::Polyline(const std::vector<Point>& points)
{
    std::string list;
    for (const Point& p : points)
        list += (list.empty() ? "" : " ") + Centre(p.x) + "," + Centre(p.y);
    body_ += "<polyline points=\"" + list + "\" fill=\"none\" stroke=\"" + Hex(state_.pen) + "\"" +
             (state_.penStyle == PenStyle::Dotted ? " stroke-dasharray=\"1 2\"" : "") + "/>\n";
}

void SvgSurface::SetTextColour(Colour c) { state_.text = c; }

void SvgSurface::SetTransparentText(bool transparent) { state_.transparent = transparent; }

void SvgSurface::SelectFont(FontKind font) { state_.font = font; }

int SvgSurface::FontPixels() const
{
    return SvgFontPixels(state_.font == FontKind::Slant ? fonts_.slant : fonts_.text);
}

void SvgSurface::TextElement(const std::string& text, double x, double baseline, const char* anchor,
                             const std::string& transform)
{
    body_ += "<text x=\"" + Fixed1(x) + "\" y=\"" + Fixed1(baseline) + "\" font-size=\"" + Int(FontPixels()) +
             "\" fill=\"" + Hex(state_.text) + "\"" + (*anchor ? std::string(" text-anchor=\"") + anchor + "\"" : "") +
             transform + ">" + Escaped(text) + "</text>\n";
}

void SvgSurface::DrawText(const std::string& text, const Rect& r, int align)
{
    if (text.empty() || r.Width() <= 0 || r.Height() <= 0)
        return;
    const int px = FontPixels();
    const double ascent = px * kAscent;
    const double descent = px * kDescent;
    const double baseline = (align & AlignBottom)    ? r.bottom - descent
                            : (align & AlignVCenter) ? (r.top + r.bottom) / 2.0 + (ascent - descent) / 2.0
                                                     : r.top + ascent;
    const bool right = (align & AlignRight) != 0;
    const int width = TextWidth(text);
    const bool clipped = width > r.Width() || ascent + descent > r.Height();
    if (clipped) {
        const std::string id = "c" + Int(++clips_);
        body_ += "<clipPath id=\"" + id + "\"><rect x=\"" + Int(r.left) + "\" y=\"" + Int(r.top) + "\" width=\"" +
                 Int(r.Width()) + "\" height=\"" + Int(r.Height()) + "\"/></clipPath>\n<g clip-path=\"url(#" + id +
                 ")\">\n";
    }
    if (!state_.transparent) {
        const int left = right ? r.right - width : r.left;
        body_ += "<rect x=\"" + Int(left) + "\" y=\"" + Fixed1(baseline - ascent) + "\" width=\"" + Int(width) +
                 "\" height=\"" + Fixed1(ascent + descent) + "\" fill=\"" + Hex(state_.background) + "\"/>\n";
    }
    TextElement(text, right ? r.right : r.left, baseline, right ? "end" : "", "");
    if (clipped)
        body_ += "</g>\n";
}

void SvgSurface::DrawTextAt(const std::string& text, Point topLeft)
{
    if (text.empty())
        return;
    const double ascent = FontPixels() * kAscent;
    const std::string turn = state_.font == FontKind::Slant ? " rotate(-45)" : "";
    TextElement(text, 0, ascent, "", " transform=\"translate(" + Int(topLeft.x) + " " + Int(topLeft.y) + ")" + turn + "\"");
}

int SvgSurface::TextWidth(const std::string& text) { return ArialTextWidth(text, FontPixels()); }

std::string SvgSurface::Document(const std::string& title) const
{
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + Int(width_) + "\" height=\"" + Int(height_) +
           "\" viewBox=\"0 0 " + Int(width_) + " " + Int(height_) +
           "\" role=\"img\" font-family=\"Arial, 'Liberation Sans', Helvetica, sans-serif\">\n<title>" +
           Escaped(title) + "</title>\n" + body_ + "</svg>\n";
}

}  // namespace coilab::graph
