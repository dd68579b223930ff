#pragma once
// Paints the tuning graph: a black plot with a dotted dark-green grid and,
// when the Form can be drawn, the axis names, the curve and the tick labels.

#include "draw_surface.h"

namespace coilab::graph {

inline constexpr Colour kGraphBlack{0, 0, 0};
inline constexpr Colour kGridGreen{0, 128, 0};
inline constexpr Colour kCurveGreen{0, 255, 0};

// The whole graph into the plot rectangle; margins lie around it.
void DrawGraph(DrawSurface& surface, const Form& form, int mode, const Rect& plot, const Margins& margins);

// Axis names, curve and tick labels; DrawGraph calls it for a drawable Form.
void DrawCurve(DrawSurface& surface, const Form& form, int mode, const Rect& plot, const Margins& margins,
               const GraphRanges& ranges);

struct AxisNames {
    const char* bottomRight;
    const char* topLeft;
    const char* topRight;  // shown only with a right-hand scale
};
AxisNames AxisNamesOf(int mode);

}  // namespace coilab::graph
